/*
 * Plays through the game panel with taps and drags and checks its buttons, labels, scores, sounds,
 * exchange mode and the keyboard for blanks. A test either starts a new game with begin() or
 * resumes a saved one whose JSON it has changed first, which sets up a given fund, score or rack.
 * Input goes through the screens to the panel and the controller; the tests then compare what the
 * panel shows with the controller's values and with the drags and log lines the world has
 * recorded. Moves and fades take time, so most steps advance the screens before the next tap.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "game/gameplay/bag/SymbolView.h"
#include "game/gameplay/bag/SymbolsBagView.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/panel/gamepanel/GamePanel.h"
#include "ui/panel/gamepanel/KeyboardUI.h"

#include <gtest/gtest.h>

namespace {

using core::ui::guiSystem::button::UIButton;
using game::gameplay::event::GameplayEvent;
using support::screens::HeadlessScreens;
using ui::guimanager::event::PanelNames;
using ui::panel::gamepanel::GamePanel;

const auto& WORDS = HeadlessScreens::SMALL_WORDS;
// on() returns names in the order it was given them, so the expected lists have to follow this
// order.
const std::vector<std::string> ACTIONS = {"btn_recall", "btn_wordlist", "btn_submit", "btn_exchange", "btn_options"};

// Unlike a fixture that starts the game in its constructor, this one leaves the start to the test,
// because a resumed game must not go through the intro.
class GamePanelTest : public ::testing::Test {
protected:
    // Starts the flow and picks the intro's button; the intro has faded when it returns.
    void begin(const std::string& choice)
    {
        screens.start();
        // An ASSERT in a helper requires it to return void and leaves the helper only; the calling
        // test runs on with the failure recorded.
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, choice));
        screens.advance(300);
    }
    std::shared_ptr<GamePanel> game() const { return screens.screen<GamePanel>(PanelNames::PANEL_GAME); }
    UIButton* button(const std::string& name) const
    {
        return dynamic_cast<UIButton*>(screens.element(PanelNames::PANEL_GAME, name));
    }
    // The names of the controls that are on, of those given.
    std::vector<std::string> on(const std::vector<std::string>& names = ACTIONS) const
    {
        std::vector<std::string> enabled;
        // A name with no button behind it is left out just like a disabled one, so an empty result
        // does not prove that the button exists.
        for (const auto& name : names)
            if (button(name) && button(name)->enabled()) enabled.push_back(name);
        return enabled;
    }
    // The game panel must be open and must have a text of that name, since neither result is
    // checked before use.
    std::string label(const std::string& name) const { return game()->textOf(name + "_label")->text(); }
    std::string textOf(const std::string& name) const { return game()->textOf(name)->text(); }
    bool visible(const std::string& name) const
    {
        const auto* element = screens.element(PanelNames::PANEL_GAME, name);
        return element && element->visible();
    }
    void send(const std::string& type, std::any data, const std::string& topic)
    {
        // The payload arrives by value and is moved on; a call with {} sends an empty std::any.
        screens.world.bus->dispatchBusEventWith(type, std::move(data), topic);
    }
    // One finger from one stage point to another, in a few moves.
    void drag(const platform::base::Point& from, const platform::base::Point& to)
    {
        screens.press(from.x, from.y);
        // Multiplying before dividing by 4 makes the last step land exactly on the target: from 0
        // to 200 the moves go to 50, 100, 150 and 200.
        for (int step = 1; step <= 4; ++step)
            screens.move(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4);
        screens.release(to.x, to.y);
        screens.advance(300);
    }
    // The key of that letter on the blank keyboard, at its place on the stage.
    platform::base::Point keyCentre(char letter) const
    {
        auto* area = dynamic_cast<platform::display::DisplayObjectContainer*>(
            screens.element(PanelNames::PANEL_GAME, "blank_selection"));
        // Relies on the keyboard being the last child of the selection area and on its first
        // children being the keys in KEY_ORDER. An element added after the keyboard would break
        // this lookup.
        auto* keys =
            dynamic_cast<platform::display::DisplayObjectContainer*>(area->getChildAt(area->numChildren() - 1));
        const auto index = ui::panel::gamepanel::KeyboardUI::KEY_ORDER.find(letter);
        const auto bounds = keys->getChildAt(static_cast<int>(index))->getBounds(screens.stage.get());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    HeadlessScreens screens{7, WORDS, WORDS};
};

}  // namespace

TEST_F(GamePanelTest, ANewGameAgainstTheComputerFollowsTheTurnWithItsButtons)
{
    begin("easy");
    // Recall is off because no tile has been laid, and exchange because the player has not scored
    // yet.
    EXPECT_EQ(on(), (std::vector<std::string>{"btn_wordlist", "btn_submit", "btn_options"}));
    EXPECT_EQ(label("btn_submit"), "Submit");
    EXPECT_EQ(label("btn_recall"), "Recall");
    EXPECT_EQ(textOf("opponent_score_name"), "Bob");
    EXPECT_EQ(textOf("user_score_name"), "You");
    EXPECT_TRUE(visible("opponent_score_board"));
    auto* board = dynamic_cast<platform::display::DisplayObjectContainer*>(
        screens.element(PanelNames::PANEL_GAME, "opponent_score_board"));
    // The texture serves to recognise the icon among the board's children, since it is not looked
    // up by a name. Difficulty 1 is the one the easy button picks.
    const auto iconTexture =
        screens.textures->getTextureInAtlas(setting::AssetsHelper::getOpponentIconAssetByDifficulty(1));
    platform::display::DisplayObject* icon = nullptr;
    for (int i = 0; i < board->numChildren(); ++i)
        if (auto* image = dynamic_cast<platform::display::Image*>(board->getChildAt(i)))
            if (image->texture() == iconTexture) icon = image;
    ASSERT_NE(icon, nullptr);
    const auto iconBounds = icon->getBounds(screens.stage.get());
    EXPECT_NE(screens.stage->hitTest({iconBounds.x + iconBounds.width / 2, iconBounds.y + iconBounds.height / 2}, true),
              icon)
        << "the opponent's icon takes no touches";

    screens.placeTile(0, 0, 0);
    EXPECT_EQ(on({"btn_recall"}), std::vector<std::string>{"btn_recall"});
    EXPECT_EQ(textOf("user_unsubmitted_score"), std::to_string(screens.world.drags.back().unsubmittedScore));
    EXPECT_EQ(label("btn_submit"), "Submit");  // not scored yet
    screens.sound->played.clear();
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME, "btn_recall"));
    // Here the recall sound comes before the click. When the same button cancels an exchange the
    // click comes first, so the two orders are checked separately.
    EXPECT_EQ(screens.sound->played, (std::vector<std::string>{"ad", "recall", "buttonClick"}));
    EXPECT_TRUE(on({"btn_recall"}).empty());
    // Gives the recalled tile time to return to the rack before a word is laid from it.
    screens.advance(500);

    ASSERT_TRUE(screens.playTwoLetterWord(6, 6));
    EXPECT_TRUE(on().empty()) << "locked while the word is scored";
    // Counted before the attempt: a tile that cannot be picked up reports no drag, so the number
    // stays the same.
    const auto drags = screens.world.drags.size();
    screens.placeTile(0, 0, 0);
    EXPECT_EQ(screens.world.drags.size(), drags) << "the rack is locked too";
    ASSERT_TRUE(screens.settle());
    screens.advance(500);
    EXPECT_EQ(on(), (std::vector<std::string>{"btn_wordlist", "btn_submit", "btn_exchange", "btn_options"}));
    // The player has now scored and no tile lies on the board, so the button offers a pass. Laying
    // one tile turns it back into Submit.
    EXPECT_EQ(label("btn_submit"), "Pass");
    EXPECT_EQ(textOf("user_score"), std::to_string(screens.controller().userScore()));
    EXPECT_EQ(textOf("opponent_score"), std::to_string(screens.controller().opponentScore()));
    EXPECT_EQ(textOf("fund"), std::to_string(screens.controller().fundLength()));
    screens.placeTile(0, 0, 0);
    EXPECT_EQ(label("btn_submit"), "Submit");
}

TEST_F(GamePanelTest, PracticeAlwaysSubmitsAndHidesTheOpponent)
{
    begin("playsolo");
    EXPECT_FALSE(visible("opponent_score_board"));
    EXPECT_EQ(label("btn_submit"), "Submit");
    ASSERT_TRUE(screens.playTwoLetterWord(6, 6));
    ASSERT_TRUE(screens.settle());
    // A new game shows Submit until the player scores. The score above 0 rules that out as the
    // reason for the label below.
    EXPECT_GT(screens.controller().userScore(), 0);
    EXPECT_EQ(label("btn_submit"), "Submit");
    // A tile laid and taken back off the board: nothing to recall, and still Submit, never Pass.
    screens.placeTile(0, 0, 0);
    EXPECT_EQ(on({"btn_recall"}), std::vector<std::string>{"btn_recall"});
    drag(screens.cellCentre(0, 0), screens.slotCentre(5));
    // Makes sure that the tile really left the board; otherwise the two checks below would be
    // testing a failed drag.
    ASSERT_EQ(screens.world.drags.back().numUnsubmittedTiles, 0);
    EXPECT_TRUE(on({"btn_recall"}).empty());
    EXPECT_EQ(label("btn_submit"), "Submit");
    auto* board = dynamic_cast<platform::display::DisplayObjectContainer*>(
        screens.element(PanelNames::PANEL_GAME, "opponent_score_board"));
    const auto icon = screens.textures->getTextureInAtlas(setting::AssetsHelper::getOpponentIconAssetByDifficulty(1));
    // Hiding the board is not enough: no child of it may carry the icon at all. Children that are
    // not images give a null cast and pass.
    for (int i = 0; i < board->numChildren(); ++i) {
        const auto* image = dynamic_cast<platform::display::Image*>(board->getChildAt(i));
        EXPECT_FALSE(image && image->texture() == icon) << "an opponent icon";
    }
}

TEST_F(GamePanelTest, EveryPressAsksForAnAdThenClicks)
{
    begin("easy");
    // A scored word first, so that exchange is available and an empty submit counts as a pass.
    ASSERT_TRUE(screens.playTwoLetterWord(6, 6));
    ASSERT_TRUE(screens.settle());
    screens.advance(500);
    const auto pressed = [&](const std::string& name) {
        screens.sound->played.clear();
        EXPECT_TRUE(screens.tapButton(PanelNames::PANEL_GAME, name)) << name;
        // Takes at most the first two sounds, as others may follow. The min keeps the end of the
        // range inside the list when fewer than two were played.
        return std::vector<std::string>(screens.sound->played.begin(),
                                        screens.sound->played.begin() +
                                            std::min<size_t>(2, screens.sound->played.size()));
    };
    const std::vector<std::string> adThenClick = {"ad", "buttonClick"};
    EXPECT_EQ(pressed("btn_options"), adThenClick);
    send(ui::guimanager::event::GuiEvent::GUI_OPTIONS_CLOSED, {}, setting::EventBusConstants::TOPIC_GUI);
    screens.advance(300);
    EXPECT_EQ(pressed("btn_wordlist"), adThenClick);
    send(ui::guimanager::event::GuiEvent::GUI_WORD_LIST_CLOSED, {}, setting::EventBusConstants::TOPIC_GUI);
    screens.advance(300);
    // Recall has to be pressed in exchange mode, where the click directly follows the ad. With a
    // tile on the board the recall sound would come between them.
    EXPECT_EQ(pressed("btn_exchange"), adThenClick);
    EXPECT_EQ(pressed("btn_recall"), adThenClick) << "Cancel";
    screens.advance(300);
    EXPECT_EQ(pressed("btn_exchange"), adThenClick);
    // Submit stays off in exchange mode until a tile is chosen.
    screens.tapSlot(0);
    EXPECT_EQ(pressed("btn_submit"), adThenClick) << "the exchange";
    ASSERT_TRUE(screens.settle());
    screens.advance(500);
    EXPECT_EQ(pressed("btn_submit"), adThenClick) << "a pass";
}

TEST_F(GamePanelTest, ExchangeModeRecallsThisTurnsTilesAndTurnsRecallIntoCancel)
{
    begin("easy");
    ASSERT_TRUE(screens.playTwoLetterWord(6, 6));
    ASSERT_TRUE(screens.settle());
    screens.advance(500);
    screens.placeTile(0, 0, 0);
    ASSERT_EQ(screens.controller().numUnsubmittedSymbols(), 1);
    // Taken while one tile lies on the board, so it is one symbol short. The size check at the end
    // expects that symbol back, hence the + 1.
    const auto rack = screens.controller().bag().symbols();

    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME, "btn_exchange"));
    screens.advance(500);
    EXPECT_EQ(screens.controller().numUnsubmittedSymbols(), 0);
    EXPECT_EQ(label("btn_recall"), "Cancel");
    EXPECT_EQ(button("btn_recall")->upState(),
              screens.textures->getTextureInAtlas(setting::AssetsHelper::GAME_CANCEL_BUTTON_UP));
    // Submit is off as no tile is chosen yet, and the word list is off for as long as the exchange
    // lasts.
    EXPECT_EQ(on(), (std::vector<std::string>{"btn_recall", "btn_options"}));
    EXPECT_TRUE(visible("bag_exchange_container"));

    screens.tapSlot(2);
    EXPECT_EQ(on({"btn_submit", "btn_recall"}), (std::vector<std::string>{"btn_submit", "btn_recall"}));
    screens.advance(300);

    screens.sound->played.clear();
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME, "btn_recall"));
    EXPECT_EQ(screens.sound->played, (std::vector<std::string>{"ad", "buttonClick", "recall"}));
    screens.advance(500);
    EXPECT_EQ(label("btn_recall"), "Recall");
    EXPECT_EQ(button("btn_recall")->upState(),
              screens.textures->getTextureInAtlas(setting::AssetsHelper::GAME_RECALL_BUTTON_UP));
    EXPECT_EQ(on(), (std::vector<std::string>{"btn_wordlist", "btn_submit", "btn_exchange", "btn_options"}));
    EXPECT_FALSE(visible("bag_exchange_container"));
    EXPECT_EQ(label("btn_submit"), "Pass");
    EXPECT_EQ(screens.controller().bag().symbols().size(), rack.size() + 1);
    // rfind with position 0 looks only at the start of the line, so a result of 0 means that it
    // begins with these words.
    EXPECT_EQ(screens.world.log.back().rfind("opponent turn", 0), 0u) << "the opponent did not move again";
}

TEST_F(GamePanelTest, ExchangeFollowsTheRuleOfEachEvent)
{
    using game::gameplay::event::TurnScoreData;
    const auto& engine = setting::EventBusConstants::TOPIC_ENGINE;
    const auto& gameplay = setting::EventBusConstants::TOPIC_GAMEPLAY;
    // A fresh game: the player has not scored and the fund is large.
    begin("easy");
    // The rows run in order on the same panel: exchange starts off, stays off after the first
    // event, then goes on, off and on again, so the last three rows each have to change it. The
    // two finished turns switch it on even with a score of 0, although the player has no points
    // yet.
    const struct {
        const std::string& event;
        std::any data;
        const std::string& topic;
        bool exchange;
    } rows[] = {
        {GameplayEvent::UNLOCK_BUTTONS, {}, gameplay, false},
        {GameplayEvent::USER_FINISHED_TURN, TurnScoreData{0}, engine, true},
        {GameplayEvent::DIFFICULTY_SELECTED, game::gameplay::event::DifficultySelectedData{1}, engine, false},
        {GameplayEvent::OPPONENT_FINISHED_TURN, TurnScoreData{0}, engine, true},
    };
    for (const auto& row : rows) {
        send(row.event, row.data, row.topic);
        EXPECT_EQ(button("btn_exchange")->enabled(), row.exchange) << row.event;
    }
}

TEST_F(GamePanelTest, ASmallFundKeepsExchangeOffAfterEveryEventAndAfterTheKeyboard)
{
    // The score of 10 removes the other reason for exchange to be off, so the fund of 5 is what
    // keeps it off. The blank in the first slot is there to open the keyboard.
    screens.resumeChanged([](nlohmann::json& saved) {
        HeadlessScreens::moveFundToBoard(saved, 5);
        saved["user"]["score"] = 10;
        saved["user"]["bag"][0] = "*";
    });
    ASSERT_EQ(screens.controller().fundLength(), 5);
    EXPECT_TRUE(on({"btn_exchange"}).empty());
    screens.tapSlot(0);
    screens.advance(100);
    EXPECT_TRUE(visible("blank_selection"));
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME, "btn_close_selector"));
    EXPECT_FALSE(visible("blank_selection"));
    EXPECT_TRUE(on({"btn_exchange"}).empty());
    // The same two events turn exchange on when the fund is large, as the test before shows.
    for (const auto* event : {&GameplayEvent::USER_FINISHED_TURN, &GameplayEvent::OPPONENT_FINISHED_TURN}) {
        send(*event, game::gameplay::event::TurnScoreData{0}, setting::EventBusConstants::TOPIC_ENGINE);
        EXPECT_TRUE(on({"btn_exchange"}).empty()) << *event;
    }
    send(GameplayEvent::UNLOCK_BUTTONS, {}, setting::EventBusConstants::TOPIC_GAMEPLAY);
    EXPECT_TRUE(on({"btn_exchange"}).empty());
}

TEST_F(GamePanelTest, TheBlankKeyboardGivesTheBlankItsLetterUntilClose)
{
    screens.resumeChanged([](nlohmann::json& saved) { saved["user"]["bag"][0] = "*"; });
    screens.world.log.clear();
    screens.tapSlot(0);
    screens.advance(100);
    EXPECT_TRUE(visible("blank_selection"));
    EXPECT_EQ(on(), std::vector<std::string>{"btn_options"});
    // Two letters in a row: the second replaces the first, so a choice stays open to change until
    // the keyboard is closed.
    for (char letter : {'q', 'k'}) {
        const auto key = keyCentre(letter);
        screens.tap(key.x, key.y);
    }
    auto* blank = screens.rack().tileAt(0);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->symbol(), "k");
    // Still a blank although it already shows k; it stops being wild when the keyboard closes.
    EXPECT_TRUE(blank->wild());
    EXPECT_EQ(blank->button()->upState(),
              screens.textures->getTextureInAtlas(setting::AssetsHelper::GRID_BAG_BLANK_TILE_SELECTION_SMALL));
    EXPECT_EQ(on(), std::vector<std::string>{"btn_options"}) << "still off while a letter is chosen";

    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME, "btn_close_selector"));
    EXPECT_FALSE(visible("blank_selection"));
    EXPECT_FALSE(screens.rack().tileAt(0)->wild());
    // The chosen letter has also reached the controller's bag, in the blank's old place, and not
    // just the tile on the screen.
    EXPECT_EQ(screens.controller().bag().symbols().front(), "k");
    EXPECT_EQ(on(), (std::vector<std::string>{"btn_wordlist", "btn_submit", "btn_options"}));
}

TEST_F(GamePanelTest, ANewGameWithTheKeyboardOpenStartsWithADraggableRack)
{
    screens.resumeChanged([](nlohmann::json& saved) { saved["user"]["bag"][0] = "*"; });
    screens.tapSlot(0);
    screens.advance(100);
    ASSERT_TRUE(visible("blank_selection"));
    // The restart path, as a confirmed restart runs it.
    game()->reset();
    // The panel is reset first, with the keyboard still open, and the controller after it. The
    // difficulty is set between the controller's reset and its initialize, which starts the new
    // game.
    screens.controller().reset();
    screens.controller().setDifficulty(1);
    screens.controller().initialize();
    EXPECT_FALSE(visible("blank_selection"));
    EXPECT_EQ(textOf("user_score"), "0");
    for (int slot = 0; slot < 6; ++slot) {
        // The new rack may have been dealt a blank of its own; the test is about plain letters, so
        // that slot is passed over.
        if (screens.rack().tileAt(slot)->wild()) continue;
        // The slot number doubles as the second board coordinate, so each tile gets a free cell. A
        // rack left locked by the keyboard would leave these cells empty.
        screens.placeTile(slot, 0, slot);
        EXPECT_EQ(screens.controller().board().getSymbolAt(0, slot).has_value(), true) << slot;
    }
}

TEST_F(GamePanelTest, WithTheKeyboardOpenThisTurnsBoardTilesStayPut)
{
    screens.resumeChanged([](nlohmann::json& saved) { saved["user"]["bag"][0] = "*"; });
    // Laid before the keyboard opens, so there is a tile of this turn on the board for the drag
    // below to try.
    screens.placeTile(1, 6, 6);
    screens.tapSlot(0);
    screens.advance(100);
    ASSERT_TRUE(visible("blank_selection"));
    const auto from = screens.cellCentre(6, 6);
    screens.press(from.x, from.y);
    // 200 down from the cell is far enough to count as a drag and not as a tap.
    screens.move(from.x, from.y + 200);
    screens.release(from.x, from.y + 200);
    screens.advance(500);
    EXPECT_EQ(screens.controller().numUnsubmittedSymbols(), 1);
    // Recall is off although a tile is laid, because the open keyboard keeps it off.
    EXPECT_TRUE(on({"btn_recall"}).empty());
}

TEST_F(GamePanelTest, TakingBackTheLastChosenTileTurnsSubmitOff)
{
    begin("easy");
    ASSERT_TRUE(screens.playTwoLetterWord(6, 6));
    ASSERT_TRUE(screens.settle());
    screens.advance(500);
    // a chosen tile lies over the exchange strip, so a tap reaches it
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME, "btn_exchange"));
    screens.advance(500);
    screens.tapSlot(2);
    screens.advance(300);
    EXPECT_EQ(on({"btn_submit"}), std::vector<std::string>{"btn_submit"});
    // A second tap on the same slot takes the tile back. Submit goes off at once, with no time
    // advanced in between.
    screens.tapSlot(2);
    EXPECT_TRUE(on({"btn_submit"}).empty());
}
