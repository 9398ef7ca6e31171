/*
 * Plays whole games through the screens, against each opponent and in practice, until the end
 * screen or a cap on rounds. In each round play() waits for the gameplay state, clears a message
 * left up and hands the turn to ScriptedPlayer. The player reads the board and its tiles from the
 * controller, acts through the screens, and judges from the dialog that follows whether a move
 * stood. Error lines traced during a game are collected and fail the test, which then checks the
 * recorded ending.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/ui/guiSystem/button/UIButton.h"
#include "platform/base/Trace.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowDialogGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameEndGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"
#include "ui/panel/gamepanel/KeyboardUIKey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using support::screens::HeadlessScreens;
using ui::guimanager::event::PanelNames;
using namespace ui::guimanager::fsm::state;

const auto& WORDS = HeadlessScreens::SMALL_WORDS;
constexpr int SIZE = 13;
constexpr int CENTRE = 6;

bool isWord(const std::string& word)
{
    return std::find(WORDS.begin(), WORDS.end(), word) != WORDS.end();
}

// Matches keys by their symbol, depth-first. For an object that is no container the cast gives
// null, which ends the loop before it starts.
platform::display::DisplayObject* findKey(platform::display::DisplayObject& root, const std::string& letter)
{
    if (auto* key = dynamic_cast<ui::panel::gamepanel::KeyboardUIKey*>(&root); key && key->symbol() == letter)
        return key;
    auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(&root);
    for (int i = 0; container && i < container->numChildren(); ++i)
        if (auto* found = findKey(*container->getChildAt(i), letter)) return found;
    return nullptr;
}

// A player that works only through screen points: it lays one tile beside a board letter (or two
// across the centre on the first move) to make a word of the small list, giving a blank its letter
// with the keyboard; a rejected move is answered Ok and recalled. With no word it exchanges when it
// may, else it passes and answers Yes.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(HeadlessScreens& screens) : _s(screens) {}

    void playTurn()
    {
        // On an empty board accepted() is asked only if a word was laid. A failed or rejected
        // first move falls through to the exchange or pass below, as does a board where no single
        // tile fits.
        if (_s.controller().board().numOccupiedCells() == 0 ? _s.playTwoLetterWord(CENTRE, CENTRE) && accepted()
                                                            : tryOneTile())
            return;
        if (enabled("btn_exchange")) {
            tap("btn_exchange");
            _s.tapSlot(0);
            tap("btn_submit");
        } else {
            // Submitting with no tile laid is how the player passes; the question is answered only
            // if its dialog came up.
            tap("btn_submit");
            if (_s.state() == ShowDialogGUIManagerState::NAME) _s.tapButton(PanelNames::PANEL_DIALOG, "yes");
        }
        _s.advance(HeadlessScreens::FADE_MS);
    }

private:
    bool tryOneTile()
    {
        const auto& board = _s.controller().board();
        for (int row = 0; row < SIZE; ++row)
            for (int column = 0; column < SIZE; ++column) {
                const auto letter = board.getSymbolAt(row, column);
                if (!letter) continue;
                const struct {
                    int dr, dc;
                    // True when the new tile comes ahead of the board letter in reading order,
                    // that is, to its left or above it.
                    bool before;
                } sides[] = {{0, 1, false}, {0, -1, true}, {1, 0, false}, {-1, 0, true}};
                for (const auto& side : sides) {
                    const int r = row + side.dr, c = column + side.dc;
                    // The target, the cell beyond it and the two cells beside it must be free, so
                    // the new tile touches no tile but the board letter. For a letter at (6,6) and
                    // side {0, 1} these are (6,7), (6,8), (7,7) and (5,7).
                    if (!free(r, c) || !free(r + side.dr, c + side.dc) || !free(r + side.dc, c + side.dr) ||
                        !free(r - side.dc, c - side.dr))
                        continue;
                    for (int slot = 0; slot < static_cast<int>(_s.controller().bag().symbols().size()); ++slot)
                        if (tryTile(slot, *letter, side.before, r, c)) return true;
                }
            }
        return false;
    }
    bool tryTile(int slot, const std::string& onBoard, bool before, int row, int column)
    {
        const std::string mine = _s.controller().bag().symbols()[static_cast<size_t>(slot)];
        std::string letter = mine;
        if (mine == "*") {
            // Takes the first letter of the alphabet that makes a word, and stops once one is
            // found. With "at" in the list, a "t" on the board and the tile going before it, 'a'
            // is chosen.
            for (char candidate = 'a'; candidate <= 'z' && letter == "*"; ++candidate)
                if (isWord(before ? std::string(1, candidate) + onBoard : onBoard + candidate))
                    letter = std::string(1, candidate);
            if (letter == "*") return false;
            // The blank gets its letter while still in its slot, and the selector is closed before
            // the tile is placed.
            _s.tapSlot(slot);
            auto* key =
                findKey(*dynamic_cast<platform::display::DisplayObject*>(_s.open(PanelNames::PANEL_GAME).front().get()),
                        letter);
            if (!key) return false;
            const auto bounds = key->getBounds(_s.stage.get());
            _s.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
            tap("btn_close_selector");
        } else if (!isWord(before ? mine + onBoard : onBoard + mine)) {
            return false;
        }
        // isWord has judged only the two letters; the game judges the move as a whole, so its
        // answer decides the result.
        _s.placeTile(slot, row, column);
        tap("btn_submit");
        return accepted();
    }
    // A rejection shows an Ok message: answer it and take the tiles back.
    bool accepted()
    {
        // Anything but a dialog with a visible Ok counts as accepted. The panel is checked before
        // its button is looked up, because the button is dereferenced.
        if (_s.state() != ShowDialogGUIManagerState::NAME ||
            !_s.screen<core::panels::IPanel>(PanelNames::PANEL_DIALOG) ||
            !_s.element(PanelNames::PANEL_DIALOG, "ok")->visible())
            return true;
        _s.tapButton(PanelNames::PANEL_DIALOG, "ok");
        _s.advance(HeadlessScreens::FADE_MS);
        if (enabled("btn_recall")) tap("btn_recall");
        _s.advance(HeadlessScreens::FADE_MS);
        return false;
    }
    bool free(int row, int column) const
    {
        // The bounds come first, so the board is asked only about rows and columns 0 to 12.
        // free(-1, 4) is true without a lookup, so the edge never counts as a neighbouring tile.
        return row < 0 || column < 0 || row >= SIZE || column >= SIZE ||
               !_s.controller().board().getSymbolAt(row, column);
    }
    bool enabled(const std::string& name) const
    {
        auto* button = dynamic_cast<core::ui::guiSystem::button::UIButton*>(_s.element(PanelNames::PANEL_GAME, name));
        return button && button->enabled() && button->visible();
    }
    void tap(const std::string& name) { _s.tapButton(PanelNames::PANEL_GAME, name); }

    HeadlessScreens& _s;
};

// Plays until the end screen or the turn cap; the number of turns played. No error may be traced.
int play(HeadlessScreens& screens, int cap)
{
    std::vector<std::string> errors;
    // The sink holds a reference to the local list, so the previous one must be put back before
    // this function returns.
    const auto previous = platform::base::setTraceSink([&errors](const std::string& line) {
        if (line.find("Error :: ") != std::string::npos) errors.push_back(line);
    });
    ScriptedPlayer player(screens);
    int turns = 0;
    // Counts rounds of the loop, including those in which the player could not act, so the cap
    // also ends a game that is stuck.
    for (; turns < cap && screens.state() != ShowGameEndGUIManagerState::NAME; ++turns) {
        if (screens.state() != GameplayGUIManagerState::NAME) screens.advance(1000);
        // A message left up (a rejection, the pass question): answer it as the player would.
        if (screens.state() == ShowDialogGUIManagerState::NAME) {
            for (const char* answer : {"ok", "yes"})
                if (auto* button = screens.element(PanelNames::PANEL_DIALOG, answer); button && button->visible())
                    screens.tapButton(PanelNames::PANEL_DIALOG, answer);
            screens.advance(HeadlessScreens::FADE_MS);
        }
        // The state is read again because the wait or the answer above may have changed it; the
        // player acts only during gameplay.
        if (screens.state() == GameplayGUIManagerState::NAME) player.playTurn();
        screens.settle();
        screens.advance(1500);
    }
    platform::base::setTraceSink(previous);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return turns;
}

}  // namespace

TEST(WholeGameTest, AgainstEachOpponentTheGameReachesTheEndScreenAndPlayAgain)
{
    for (const char* choice : {"easy", "medium", "hard"}) {
        SCOPED_TRACE(choice);
        HeadlessScreens screens(3, WORDS, WORDS);
        screens.start();
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, choice));
        screens.advance(HeadlessScreens::FADE_MS);
        play(screens, 400);
        ASSERT_EQ(screens.state(), ShowGameEndGUIManagerState::NAME) << screens.world.lastMessage();
        ASSERT_EQ(screens.world.ends.size(), 1u);
        const int reason = screens.world.ends.front().reason;
        // Which of these four codes comes up depends on the play. Others fail, including 0, which
        // the practice test expects.
        EXPECT_TRUE(reason == 1 || reason == 3 || reason == 4 || reason == 6) << reason;
        // Words were played, not only passes.
        EXPECT_GT(screens.world.ends.front().userScore, 0);
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME_END, "ok"));
        screens.advance(HeadlessScreens::FADE_MS);
        EXPECT_EQ(screens.state(), ShowGameStartGUIManagerState::NAME);
        EXPECT_NE(screens.element(PanelNames::PANEL_INTRO, "easy"), nullptr);
    }
}

TEST(WholeGameTest, PracticeEndsOutOfTilesOrReachesTheCapWithoutFault)
{
    for (std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE(seed);
        HeadlessScreens screens(seed, WORDS, WORDS);
        screens.start();
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "playsolo"));
        screens.advance(HeadlessScreens::FADE_MS);
        play(screens, 120);
        // Both outcomes are allowed, but the record must agree: one ending with reason 0 on the
        // end screen, none if the cap came first.
        if (screens.state() == ShowGameEndGUIManagerState::NAME) {
            ASSERT_EQ(screens.world.ends.size(), 1u);
            EXPECT_EQ(screens.world.ends.front().reason, 0);
        } else {
            EXPECT_TRUE(screens.world.ends.empty());
        }
    }
}
