/*
 * Plays turns through the game's screens with simulated taps and reads back the manager state, the
 * dialog texts, tile textures, the world's log and the tile counts. Game time is stepped by
 * advance, so a test can stop a turn at a chosen millisecond and look at it half done. A test
 * either begins a new game from the intro panel or resumes a saved one whose JSON it has edited
 * first, as nearTheEnd does to put an ending one move away. The fixture owns a single world, and
 * the tests that loop over cases rebuild it for each case.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/ui/guiSystem/button/UIButton.h"
#include "game/gameplay/bag/SymbolsBagView.h"
#include "game/gameplay/board/BoardView.h"
#include "game/gameplay/board/cell/CellView.h"
#include "game/gameplay/controller/GameEndType.h"
#include "setting/AssetsHelper.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowDialogGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameEndGUIManagerState.h"
#include "ui/panel/dialog/DialogPanel.h"
#include "ui/panel/gamepanel/GamePanel.h"
#include "ui/panel/gamepanel/GameScreenLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::gameplay::controller::GameEndType;
using nlohmann::json;
using support::screens::HeadlessScreens;
using ui::guimanager::event::PanelNames;
using Layout = ui::panel::gamepanel::GameScreenLayout;
using namespace ui::guimanager::fsm::state;

const auto& WORDS = HeadlessScreens::SMALL_WORDS;
// No word of the small list can be made with these, alone or with any letter on the board.
const std::string UNPLAYABLE = "cfhijklmpqrsuvwxyz";

// A position near the end: the fund empty, "a" (the opponent's) alone at the centre, the player's
// rack as given, the opponent's rack of letters that make no word, the other tiles on the far rows.
void nearTheEnd(json& saved, const std::vector<std::string>& userBag, int difficulty)
{
    // One pool of the letters in the fund and both racks. The new position is dealt from this pool
    // alone, so no tile is invented. A "*" enters the pool as "q", one of the UNPLAYABLE letters,
    // so it cannot help to make a word later.
    std::vector<std::string> letters;
    for (const auto* part : {&saved["fund"], &saved["user"]["bag"], &saved["opponent"]["bag"]})
        for (const auto& letter : *part) letters.push_back(letter == "*" ? "q" : letter.get<std::string>());
    // Removes the first letter that fits and returns it. The pool must still hold such a letter,
    // as the search result is used unchecked. The letter is copied before the erase, which
    // invalidates the iterator.
    const auto take = [&](const std::function<bool(const std::string&)>& fits) {
        const auto it = std::find_if(letters.begin(), letters.end(), fits);
        const std::string letter = *it;
        letters.erase(it);
        return letter;
    };
    saved["user"]["bag"] = json::array();
    // The player's letters are taken first: "c" and "f" of the passing rack are UNPLAYABLE letters
    // too, and the opponent's draw below could use them up.
    for (const auto& wanted : userBag) saved["user"]["bag"].push_back(take([&](auto& l) { return l == wanted; }));
    saved["user"]["score"] = 10;
    saved["opponent"]["bag"] = json::array();
    // Difficulty 0 is practice, where the opponent's rack stays empty.
    for (int i = 0; i < 6 && difficulty != 0; ++i)
        saved["opponent"]["bag"].push_back(take([](auto& l) { return UNPLAYABLE.find(l) != std::string::npos; }));
    // Must be taken before the remaining pool becomes the fund, or this "a" would be on the board
    // twice.
    const std::string centre = take([](auto& l) { return l == "a"; });
    saved["fund"] = letters;
    // Empties the fund onto the board, which fundLength() == 0 confirms in the test that uses this
    // position.
    HeadlessScreens::moveFundToBoard(saved, 0);
    // Row 6 is rebuilt after the fund was moved, so it holds the centre tile alone: six nulls fill
    // columns 0 to 5, and the tile then lands in column 6.
    saved["board"][6] = json::array();
    for (int column = 0; column < 6; ++column) saved["board"][6].push_back(nullptr);
    saved["board"][6].push_back({{"value", centre}, {"owner", "opponent"}});
    // The saved form keeps the difficulty as text, so 1 is written as "1".
    saved["difficulty"] = std::to_string(difficulty);
}

class GameTurnsTest : public ::testing::Test {
protected:
    // Starts a game through the intro panel; choice is the name of the button to tap. A failed
    // ASSERT_TRUE here leaves this helper but not the calling test, which then goes on and fails
    // at its own checks.
    void begin(const std::string& choice)
    {
        screens->start();
        ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_INTRO, choice));
        screens->advance(HeadlessScreens::FADE_MS);
    }
    std::shared_ptr<ui::panel::dialog::DialogPanel> dialog() const
    {
        return screens->screen<ui::panel::dialog::DialogPanel>(PanelNames::PANEL_DIALOG);
    }
    // Also false when the element is missing or is not a UIButton. A test that expects false
    // therefore needs a later check for true, to show that the button was found at all.
    bool optionsOn() const
    {
        auto* options = dynamic_cast<core::ui::guiSystem::button::UIButton*>(
            screens->element(PanelNames::PANEL_GAME, Layout::BTN_OPTIONS));
        return options && options->enabled();
    }
    // Needs at least one message to have been shown.
    const std::string& lastMessage() const { return screens->world.messages.back().text; }
    // The log entries since the mark.
    std::vector<std::string> logSince(size_t mark) const
    {
        // The mark is a log size read earlier; the log may only have grown since then.
        return {screens->world.log.begin() + static_cast<long>(mark), screens->world.log.end()};
    }

    // One world at a time: the fonts and the clock are the process's.
    void fresh()
    {
        // The old world is destroyed first. With the assignment alone, the new world would be
        // built while the old one still existed.
        screens.reset();
        screens = std::make_unique<HeadlessScreens>(7, WORDS, WORDS);
    }

    std::unique_ptr<HeadlessScreens> screens = std::make_unique<HeadlessScreens>(7, WORDS, WORDS);
};

}  // namespace

TEST_F(GameTurnsTest, ARejectedMoveShowsItsTextWithOkAndPlayGoesOn)
{
    begin("easy");
    // Cell (0, 0) is far from the centre cell (6, 6), so the first word of the game is refused.
    ASSERT_TRUE(screens->playTwoLetterWord(0, 0));
    EXPECT_EQ(screens->state(), ShowDialogGUIManagerState::NAME);
    EXPECT_EQ(lastMessage(), "You need to place a word in the middle of the board. ");
    EXPECT_FALSE(screens->element(PanelNames::PANEL_DIALOG, "yes")->visible());
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_DIALOG, "ok"));
    // The state changes at the tap itself, while the panel stays open until its fade is over;
    // hence the wait before the check that no dialog is left.
    EXPECT_EQ(screens->state(), GameplayGUIManagerState::NAME);
    screens->advance(HeadlessScreens::FADE_MS);
    EXPECT_TRUE(screens->open(PanelNames::PANEL_DIALOG).empty());
    // The refused tiles have to be back on the rack before it is read, because the indexes 0 and 1
    // below count on a full rack.
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_RECALL));
    screens->advance(500);

    // "x" and "e" of this rack spell no word of the list.
    const auto rack = screens->controller().bag().symbols();
    // Pins the deal that these world arguments give. If the deal changes, the test stops here and
    // not at a confusing message further down.
    ASSERT_EQ(rack[0] + rack[1], "xe");
    // Covers the centre cell, so the position rule is met and the refusal can only come from the
    // word.
    screens->placeTile(0, 6, 6);
    screens->placeTile(1, 6, 7);
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_SUBMIT));
    EXPECT_EQ(lastMessage(), "Incorrect word: xe");
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_DIALOG, "ok"));
    EXPECT_EQ(screens->state(), GameplayGUIManagerState::NAME);
}

TEST_F(GameTurnsTest, ThePassQuestionLeadsToTheThinkingNoteOnlyOnYes)
{
    begin("easy");
    ASSERT_TRUE(screens->playTwoLetterWord(6, 6));
    // Lets the opponent's reply finish, so that the player is on turn again.
    ASSERT_TRUE(screens->settle());
    screens->advance(500);

    // With no tile placed, the submit button asks about passing.
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_SUBMIT));
    EXPECT_EQ(lastMessage(), "Are you sure you want to pass?");
    // Taken after the question has opened, so the log that follows holds just what the answer
    // causes.
    size_t mark = screens->world.log.size();
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_DIALOG, "no"));
    // Twice the 1000 ms of the thinking note: a note started by mistake would have opened and
    // closed by now and left a second entry in the log.
    screens->advance(2000);
    EXPECT_EQ(logSince(mark), std::vector<std::string>{"closed no"});
    EXPECT_EQ(screens->state(), GameplayGUIManagerState::NAME);

    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_SUBMIT));
    mark = screens->world.log.size();
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_DIALOG, "yes"));
    EXPECT_EQ(lastMessage(), "Bob is thinking...");
    EXPECT_TRUE(screens->world.messages.back().opponent);
    EXPECT_EQ(screens->state(), ShowDialogGUIManagerState::NAME);
    // The note is still up at 900 ms; the next step reaches 1100 ms, past its closing time of 1000
    // ms.
    screens->advance(900);
    EXPECT_EQ(screens->state(), ShowDialogGUIManagerState::NAME);
    screens->advance(200);
    // Closed 1000 ms after the search; the opponent's pass may then end the game.
    EXPECT_NE(screens->state(), ShowDialogGUIManagerState::NAME);
    const auto log = logSince(mark);
    // The question was answered with yes, so this entry belongs to the note, and a count of one
    // shows that it closed once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "closed no"), 1);
}

TEST_F(GameTurnsTest, ARestoredBoardIsFrozenWithTheOpponentsLatestWordRed)
{
    // Puts "an" across from the centre and a "t" below the "a", which has no owner and so is drawn
    // as the player's.
    screens->resumeChanged([](json& saved) {
        saved["board"][6][6] = {{"value", "a"}, {"owner", "opponent"}};
        saved["board"][6][7] = {{"value", "n"}, {"owner", "opponent"}};
        saved["board"][7] = json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {{"value", "t"}}});
        auto& fund = saved["fund"];
        // Three tiles were added to the board, so three leave the fund and the total stays the
        // same.
        fund.erase(fund.end() - 3, fund.end());
        saved["user"]["score"] = 3;
    });
    // A cast to a reference throws when the type is wrong, so the view needs no null check.
    auto& board = dynamic_cast<game::gameplay::board::BoardView&>(*screens->controller().board().view());
    const auto face = [&](int row, int column) { return board.cellAt(row, column)->tile()->button()->upState(); };
    const auto& textures = *screens->textures;
    EXPECT_EQ(face(6, 6), textures.getTextureInAtlas(setting::AssetsHelper::GRID_TILE_RED));
    EXPECT_EQ(face(6, 7), textures.getTextureInAtlas(setting::AssetsHelper::GRID_TILE_RED));
    EXPECT_EQ(face(7, 6), textures.getTextureInAtlas(setting::AssetsHelper::GRID_TILE_BLUE));
    // A press and a drag on a restored tile lift nothing.
    const auto from = screens->cellCentre(6, 6);
    screens->press(from.x, from.y);
    screens->move(from.x, from.y + 300);
    screens->release(from.x, from.y + 300);
    EXPECT_EQ(screens->controller().board().getSymbolAt(6, 6), "a");
    // Zero here means that the restored tiles do not count as tiles of the current move, which
    // could still be recalled.
    EXPECT_EQ(screens->controller().numUnsubmittedSymbols(), 0);
}

TEST_F(GameTurnsTest, EveryEndingOpensTheEndScreenAfterTheNoteCloses)
{
    // Each case needs a single action by the player. With pass set, it is an empty submit and a
    // yes; otherwise the rack's "n" goes to (6, 7), next to the "a" at (6, 6), and spells "an".
    const struct {
        std::string name;
        std::vector<std::string> rack;
        int difficulty;
        bool pass;
        int reason;
    } cases[] = {
        {"practice to an empty rack", {"n"}, 0, false, GameEndType::SOLO_MODE},
        {"the opponent passes after the player",
         {"b", "c", "d", "e", "f", "g"},
         1,
         true,
         GameEndType::OPPONENT_PASSED_AFTER_USER_PASSED},
        {"the player's last tile, then the opponent passes",
         {"n"},
         1,
         false,
         GameEndType::OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        screens->resumeChanged([&](json& saved) { nearTheEnd(saved, c.rack, c.difficulty); });
        ASSERT_EQ(screens->controller().fundLength(), 0);
        if (c.pass) {
            ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_SUBMIT));
            ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_DIALOG, "yes"));
        } else {
            screens->placeTile(0, 6, 7);
            ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_SUBMIT));
        }
        // Long enough for the note, the opponent's step and its reply to run out.
        EXPECT_NO_THROW(screens->advance(6000));
        // Stops the test when no ending was recorded, since front() below needs one. More than one
        // would mean that the game ended twice.
        ASSERT_EQ(screens->world.ends.size(), 1u);
        EXPECT_EQ(screens->world.ends.front().reason, c.reason);
        EXPECT_EQ(screens->state(), ShowGameEndGUIManagerState::NAME);
        EXPECT_EQ(screens->open(PanelNames::PANEL_GAME_END).size(), 1u);
        EXPECT_TRUE(screens->open(PanelNames::PANEL_DIALOG).empty());

        // The next game starts with every control of a new game, the tab out again.
        // Play again; a stand-in end screen answers any tap.
        if (!screens->tapButton(PanelNames::PANEL_GAME_END, "ok"))
            screens->tap(HeadlessScreens::WIDTH / 2.0, HeadlessScreens::HEIGHT / 2.0);
        // The end screen has to fade before the intro button can take the tap.
        screens->advance(HeadlessScreens::FADE_MS);
        ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_INTRO, "easy"));
        screens->advance(HeadlessScreens::FADE_MS);
        auto* wordList = dynamic_cast<core::ui::guiSystem::button::UIButton*>(
            screens->element(PanelNames::PANEL_GAME, Layout::BTN_WORDLIST));
        EXPECT_TRUE(wordList->enabled());
        EXPECT_TRUE(optionsOn());
        EXPECT_DOUBLE_EQ(screens->element(PanelNames::PANEL_GAME, Layout::USER_SUBSCORE_BOARD)->x(),
                         ui::panel::gamepanel::GamePanel::TAB_OUT_X);
    }
}

TEST_F(GameTurnsTest, OptionsStaysOffWhileATurnIsPending)
{
    begin("easy");
    ASSERT_TRUE(screens->playTwoLetterWord(6, 6));
    int pending = 0;
    // Checks the button every 50 ms for as long as the world is locked. The 20000 ms limit turns a
    // turn that never unlocks into a failed check instead of an endless loop.
    for (; screens->world.locked && pending < 20000; pending += 50) {
        EXPECT_FALSE(optionsOn()) << "at " << pending << " ms";
        screens->advance(50);
    }
    // Shows that the loop really ran through a whole turn; had the world not been locked, pending
    // would be 0 and nothing would have been checked.
    EXPECT_GT(pending, 2000) << "the word, the note, the step and the reply";
    EXPECT_TRUE(optionsOn());

    // An exchange takes the opponent's turn too, so the same lock is checked on this second path.
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_EXCHANGE));
    screens->advance(300);
    screens->tapSlot(0);
    ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_SUBMIT));
    for (pending = 0; screens->world.locked && pending < 20000; pending += 50) {
        EXPECT_FALSE(optionsOn()) << "exchange, at " << pending << " ms";
        screens->advance(50);
    }
    EXPECT_TRUE(optionsOn());
}

// A restart in the middle of a turn: the old turn's completions must not reach the new game.
TEST_F(GameTurnsTest, ARestartDuringAPendingTurnLeavesTheNewGameUntouched)
{
    // afterMs counts from the submit and picks the moment of the restart. The thinking note lasts
    // 1000 ms, for example, and 1800 ms falls inside it.
    const struct {
        std::string phase;
        bool exchange;
        int afterMs;
    } phases[] = {
        {"the word's highlight", false, 500},
        {"the thinking note", false, 1800},
        {"the opponent's 0.6 s step", false, 2500},
        {"the opponent's highlight", false, 3200},
        {"the exchange", true, 500},
    };
    for (const auto& p : phases) {
        SCOPED_TRACE(p.phase);
        fresh();
        begin("easy");
        if (p.exchange) {
            ASSERT_TRUE(screens->playTwoLetterWord(6, 6));
            ASSERT_TRUE(screens->settle());
            screens->advance(500);
            ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_EXCHANGE));
            screens->advance(300);
            screens->tapSlot(0);
            ASSERT_TRUE(screens->tapButton(PanelNames::PANEL_GAME, Layout::BTN_SUBMIT));
        } else {
            ASSERT_TRUE(screens->playTwoLetterWord(6, 6));
        }
        screens->advance(p.afterMs);
        // Without a pending turn at this moment the case would prove nothing.
        ASSERT_TRUE(screens->world.locked);

        screens->screen<ui::panel::gamepanel::GamePanel>(PanelNames::PANEL_GAME)->reset();
        screens->controller().reset();
        // Taken after both resets, so their own log entries do not count against the new game.
        const size_t mark = screens->world.log.size();
        screens->controller().setDifficulty(1);
        screens->controller().initialize();
        // Longer than what was left of the old turn, so a late completion would have fired by now
        // and shown up in the checks below.
        EXPECT_NO_THROW(screens->advance(8000));
        EXPECT_EQ(logSince(mark), std::vector<std::string>{"difficulty 1"});
        EXPECT_TRUE(screens->world.ends.empty());
        EXPECT_EQ(screens->controller().board().numOccupiedCells(), 0);
        EXPECT_EQ(screens->controller().userScore(), 0);
        EXPECT_EQ(screens->controller().opponentScore(), 0);
        EXPECT_EQ(screens->controller().bag().symbols().size(), 6u);
        auto& controller = screens->controller();
        // Counts tiles in all four places they can be. With 6 on the rack and none on the board,
        // the opponent and the fund must share the other 94; a tile lost or doubled by the old
        // turn changes the sum.
        const int tiles = static_cast<int>(controller.bag().symbols().size()) + controller.opponent()->numSymbols() +
                          controller.fundLength() + controller.board().numOccupiedCells();
        EXPECT_EQ(tiles, 100);
    }
}
