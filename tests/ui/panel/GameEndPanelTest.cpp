/*
 * Plays a headless game far enough to be in play, then publishes made-up results on the gameplay
 * topic and checks the end screen that opens for each. Texts, visible elements and positions are
 * read from the panel and its display tree, and the tests advance the clock themselves to catch
 * the medal in flight or at rest. A listener on the gui topic counts how often the panel reports
 * its closing. Because the rows of the large table share one world, each of them has to lead back
 * into play before the next.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Image.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"
#include "ui/panel/GameEndPanel.h"

#include <gtest/gtest.h>

namespace {

using game::gameplay::event::GameEndData;
using support::screens::HeadlessScreens;
using ui::guimanager::event::PanelNames;
using ui::panel::GameEndPanel;

class GameEndPanelTest : public ::testing::Test {
protected:
    GameEndPanelTest()
    {
        // The easy button on the intro leads into a game, and the 300 lets that change finish
        // before a test publishes its result.
        screens.start();
        screens.tapButton(PanelNames::PANEL_INTRO, "easy");
        screens.advance(300);
        screens.world.bus->addBusEventListener(
            ui::guimanager::event::GuiEvent::GUI_GAME_END_CLOSED, [this](auto&) { ++closed; },
            setting::EventBusConstants::TOPIC_GUI);
    }
    std::shared_ptr<GameEndPanel> end(const GameEndData& result)
    {
        screens.world.bus->dispatchBusEventWith(game::gameplay::event::GameplayEvent::GAME_END, result,
                                                setting::EventBusConstants::TOPIC_GAMEPLAY);
        // Looked up with no time advanced after the dispatch, so the panel has to be opened while
        // the event is being delivered. Callers that use the pointer assert first that it is not
        // null.
        return screens.screen<GameEndPanel>(PanelNames::PANEL_GAME_END);
    }
    bool shown(const std::string& name) const
    {
        // An element that does not exist counts as hidden, so false does not tell the two apart.
        const auto* found = screens.element(PanelNames::PANEL_GAME_END, name);
        return found && found->visible();
    }
    platform::display::DisplayObject* element(const std::string& name) const
    {
        return screens.element(PanelNames::PANEL_GAME_END, name);
    }

    HeadlessScreens screens{1, HeadlessScreens::SMALL_WORDS, HeadlessScreens::SMALL_WORDS};
    // Raised by the listener and set back to 0 after each row, so that each row can expect exactly
    // 1.
    int closed = 0;
};

}  // namespace

TEST_F(GameEndPanelTest, TheReasonScoresLogosAndMedalFollowTheResult)
{
    // A result lists reason, difficulty, the player's score and the opponent's. {4, 2, 19, 20} is
    // reason 4 against Lilly, lost by 19 to 20. Reasons 1 and 4 share their text, and reason 5
    // leaves the whole line empty, comparison included.
    const struct {
        GameEndData result;
        std::string reason, opponentScore;
        bool win;
    } cases[] = {
        {{1, 1, 30, 20}, "No one could come up with a word. You scored more than your opponent.", "Bob Score:20", true},
        {{4, 2, 19, 20},
         "No one could come up with a word. You scored less than your opponent.",
         "Lilly Score:20",
         false},
        // A tie is the player's win on this screen.
        {{3, 3, 25, 25}, "Your opponent is out of tiles. You scored more than your opponent.", "Dr.Lee Score:25", true},
        {{3, 1, 24, 25}, "Your opponent is out of tiles. You scored less than your opponent.", "Bob Score:25", false},
        {{6, 1, 40, 10}, "You're out of tiles. You scored more than your opponent.", "Bob Score:10", true},
        {{6, 1, 0, 10}, "You're out of tiles. You scored less than your opponent.", "Bob Score:10", false},
        {{5, 1, 0, 0}, "", "Bob Score:0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.result.reason) + " " + std::to_string(c.result.userScore));
        // Page views of earlier rows would otherwise add to the single one expected below.
        screens.world.analytics->clearCalls();
        const auto screen = end(c.result);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->reasonText()->text(), c.reason);
        EXPECT_EQ(screen->userScoreText()->text(), "Your Score:" + std::to_string(c.result.userScore));
        ASSERT_NE(screen->opponentScoreText(), nullptr);
        EXPECT_EQ(screen->opponentScoreText()->text(), c.opponentScore);
        EXPECT_EQ(shown("win_logo"), c.win);
        EXPECT_EQ(shown("lose"), !c.win);
        EXPECT_FALSE(shown("game_over"));
        EXPECT_EQ(screens.analyticsLines("pageView GameEndPage").size(), 1u);
        // The opponent's large portrait stands in its frame.
        const auto portrait = screens.textures->getTextureInAtlas(
            setting::AssetsHelper::getOpponentIconAssetByDifficulty(c.result.difficulty, true));
        auto* frame = dynamic_cast<platform::display::DisplayObjectContainer*>(element("opponent_icon_container"));
        ASSERT_NE(frame, nullptr);
        // The frame may hold other children, so one matching image is enough. The check that
        // portrait is set keeps an image without a texture from matching a texture that was not
        // found.
        bool framed = false;
        for (int i = 0; i < frame->numChildren(); ++i)
            if (auto* image = dynamic_cast<platform::display::Image*>(frame->getChildAt(i)))
                framed = framed || (portrait && image->texture() == portrait);
        EXPECT_TRUE(framed);

        // The medal settles at the winner's portrait's corner, at 0.7 of its laid-out size.
        auto* medal = element("medal");
        // No time has passed since the panel opened, so the medal is still at its start scale.
        // Dividing by that scale gives the built scale and width, and this must happen before the
        // clock moves.
        const double builtScale = medal->scaleX() / GameEndPanel::MEDAL_START_SCALE;
        const double laidOutWidth = medal->width() / GameEndPanel::MEDAL_START_SCALE;
        auto* winner = element(c.win ? "user_icon" : "opponent_icon_container");
        screens.advance(800);
        EXPECT_DOUBLE_EQ(medal->alpha(), 1);
        EXPECT_NEAR(medal->scaleX(), builtScale * GameEndPanel::MEDAL_REST_SCALE, 1e-9);
        // Half the full laid-out width is taken off the winner's right edge, the fraction is
        // dropped, and only then 6 is subtracted. With an edge at 200 and a width of 75 that is
        // 162.5, then 162, then 156.
        EXPECT_DOUBLE_EQ(medal->x(), std::trunc(winner->x() + winner->width() - laidOutWidth / 2) - 6);

        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME_END, "ok"));
        // The second tap still lands on the closing panel, but must not be reported again.
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME_END, "ok"));
        EXPECT_EQ(closed, 1);
        closed = 0;
        // The state has changed already, while the panel itself is expected gone only after the
        // wait below.
        EXPECT_EQ(screens.state(), ui::guimanager::fsm::state::ShowGameStartGUIManagerState::NAME);
        screens.advance(300);
        EXPECT_TRUE(screens.open(PanelNames::PANEL_GAME_END).empty());
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "easy"));
        screens.advance(300);
    }
}

TEST_F(GameEndPanelTest, PracticeShowsGameOverAndThePortraitAloneCentred)
{
    // Here the difficulty is 0 and the opponent's score -1, unlike any row of the table above.
    const auto screen = end({0, 0, 0, -1});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->reasonText()->text(), "You're out of tiles.");
    EXPECT_EQ(screen->userScoreText()->text(), "Your Score:0");
    // The text field is absent altogether, not merely empty.
    EXPECT_EQ(screen->opponentScoreText(), nullptr);
    for (const char* hidden : {"medal", "win_logo", "lose", "opponent_icon_container"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("game_over"));
    auto* back = element("back");
    auto* user = element("user_icon");
    EXPECT_DOUBLE_EQ(user->x() + user->width() / 2, back->x() + back->width() / 2);
    EXPECT_DOUBLE_EQ(screen->userScoreText()->y(), back->height() * GameEndPanel::PRACTICE_USER_SCORE_Y);
}

TEST_F(GameEndPanelTest, ClosingDuringTheMedalFlightStopsIt)
{
    end({3, 1, 10, 5});
    auto* medal = element("medal");
    screens.advance(100);
    // Proves that the flight is still running at 100; without it the last check would also pass
    // for a medal that had never moved.
    ASSERT_TRUE(platform::animation::Juggler::main().containsTweens(medal));
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_GAME_END, "ok"));
    screens.advance(300);
    EXPECT_TRUE(screens.open(PanelNames::PANEL_GAME_END).empty());
    EXPECT_FALSE(platform::animation::Juggler::main().containsTweens(medal));
}
