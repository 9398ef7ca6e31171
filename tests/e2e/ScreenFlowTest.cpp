/*
 * Walks through the opening screens by tapping buttons and stepping time, then checks the state
 * name, the open panels, the controller's figures and the analytics lines. The fixture gives each
 * test its own screens, and start() has to come before the first tap. The two saved-game tests
 * play and store a game, rebuild the screens, and then answer the offer to resume with Yes or No.
 * What they compare must be read before the step that replaces it, since rebuild() and the taps
 * change the controller, the store and the log.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "platform/display/Image.h"
#include "setting/AssetsHelper.h"
#include "setting/StorageItemKey.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"
#include "ui/panel/gamepanel/GamePanel.h"

#include <gtest/gtest.h>

namespace {

using support::screens::HeadlessScreens;
using ui::guimanager::event::PanelNames;
using namespace ui::guimanager::fsm::state;

const auto& WORDS = HeadlessScreens::SMALL_WORDS;

class ScreenFlowTest : public ::testing::Test {
protected:
    // A word across the centre, then the opponent's reply.
    void playFirstMove()
    {
        // ASSERT_ macros return from the function they stand in, so these helpers must be void. A
        // failure here leaves the helper, not the test that called it.
        ASSERT_TRUE(screens.playTwoLetterWord(6, 6));
        ASSERT_TRUE(screens.settle());
        screens.advance(500);
        // A score above zero shows the word was really taken. Without it the resume test could
        // compare zeros with zeros.
        ASSERT_GT(screens.controller().userScore(), 0);
    }
    // A game against the easy opponent, one move each, saved in the store.
    void saveAGame()
    {
        screens.start();
        // Easy is difficulty 1, the value the resume test expects back after the rebuild.
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "easy"));
        screens.advance(300);  // the intro's dim takes touches while it fades
        playFirstMove();
        ASSERT_TRUE(screens.world.stored());
    }
    bool introShows(const std::string& button) const
    {
        // A missing element, an invisible one and one of zero width all count as not shown, so a
        // false answer does not tell them apart.
        auto* found = screens.element(PanelNames::PANEL_INTRO, button);
        return found && found->visible() && found->bounds().width > 0;
    }

    HeadlessScreens screens{7, WORDS, WORDS};
};

}  // namespace

TEST_F(ScreenFlowTest, WithoutASavedGameTheIntroOffersTheDifficultiesOverTheGameScreen)
{
    screens.start();
    EXPECT_EQ(screens.state(), ShowGameStartGUIManagerState::NAME);
    // These two must stop the test on failure, because front() below needs a list that is not
    // empty.
    ASSERT_EQ(screens.open(PanelNames::PANEL_GAME).size(), 1u);
    ASSERT_EQ(screens.open(PanelNames::PANEL_INTRO).size(), 1u);
    auto* game = dynamic_cast<platform::display::DisplayObject*>(screens.open(PanelNames::PANEL_GAME).front().get());
    auto* intro = dynamic_cast<platform::display::DisplayObject*>(screens.open(PanelNames::PANEL_INTRO).front().get());
    EXPECT_EQ(game->parent(), intro->parent());
    // A higher child index is drawn later, so this puts the intro over the game screen. The
    // indices can be compared only because both share one parent.
    EXPECT_GT(intro->parent()->getChildIndex(intro), intro->parent()->getChildIndex(game));
    EXPECT_EQ(screens.analyticsLines("pageView"), std::vector<std::string>{"pageView IntroSelectDifficultyPage"});
    EXPECT_TRUE(introShows("easy"));
    EXPECT_FALSE(introShows("yes"));
    // Each difficulty shows its opponent's portrait; practice shows none.
    const auto portraitOn = [&](const std::string& name) {
        auto* button =
            dynamic_cast<core::ui::guiSystem::button::UIButton*>(screens.element(PanelNames::PANEL_INTRO, name));
        // 0 means no portrait was found, and also that the name led to no button.
        int difficulty = 0;
        if (!button) return difficulty;
        auto* contents = button->button()->contents();
        // An image counts when its texture equals the atlas entry for one of the difficulties 1 to
        // 3. For "medium" the match comes at d = 2.
        for (int i = 0; i < contents->numChildren(); ++i)
            if (auto* image = dynamic_cast<platform::display::Image*>(contents->getChildAt(i)))
                for (int d = 1; d <= 3; ++d)
                    if (image->texture() == screens.textures->getTextureInAtlas(
                                                setting::AssetsHelper::getOpponentIconAssetByDifficulty(d, true)))
                        difficulty = d;
        return difficulty;
    };
    EXPECT_EQ((std::vector<int>{portraitOn("easy"), portraitOn("medium"), portraitOn("hard"), portraitOn("playsolo")}),
              (std::vector<int>{1, 2, 3, 0}));

    // Emptied first, so that front() is the sound of this tap and not of an earlier one.
    screens.sound->played.clear();
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "medium"));
    EXPECT_EQ(screens.sound->played.front(), "buttonClick");
    EXPECT_EQ(screens.state(), GameplayGUIManagerState::NAME);
    EXPECT_EQ(screens.controller().difficulty(), 2);
    // A second press during the fade-out starts nothing.
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "hard"));
    EXPECT_EQ(screens.controller().difficulty(), 2);
    // A second line here would mean that the press on "hard" had begun another game, even with the
    // difficulty unchanged.
    EXPECT_EQ(screens.analyticsLines("beginGamePlay").size(), 1u);
    // The state changed at the tap, but the panel stays open until its fade has run out.
    screens.advance(300);
    EXPECT_TRUE(screens.open(PanelNames::PANEL_INTRO).empty());
}

TEST_F(ScreenFlowTest, PracticeStartsAGameWithoutAnOpponent)
{
    screens.start();
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "playsolo"));
    EXPECT_EQ(screens.controller().difficulty(), 0);
    EXPECT_TRUE(screens.controller().isSolo());
}

TEST_F(ScreenFlowTest, ASavedGameIsOfferedAfterARebuildAndResumedAsItWas)
{
    saveAGame();
    // Taken as copies before rebuild(), after which controller() has to answer for the restored
    // game.
    const int userScore = screens.controller().userScore();
    const int opponentScore = screens.controller().opponentScore();
    const int fund = screens.controller().fundLength();
    const auto rack = screens.controller().bag().symbols();
    // Cleared so that the page view checked below can only come from the rebuilt screens.
    screens.world.analytics->clearCalls();

    screens.rebuild();
    EXPECT_EQ(screens.state(), ShowGameStartGUIManagerState::NAME);
    EXPECT_EQ(screens.analyticsLines("pageView"), std::vector<std::string>{"pageView IntroContinuePrevSessionPage"});
    EXPECT_TRUE(introShows("yes"));
    EXPECT_TRUE(introShows("no"));
    EXPECT_FALSE(introShows("ok"));
    // The place of No is noted while it still shows, so the later tap can aim at its middle by
    // coordinates.
    const auto no = screens.element(PanelNames::PANEL_INTRO, "no")->getBounds(screens.stage.get());
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "yes"));
    // The intro fades out still touchable, but its answer is given: No changes nothing now.
    screens.tap(no.x + no.width / 2, no.y + no.height / 2);
    // "hard" would show if No had still been obeyed, as it is when the saved game is declined.
    EXPECT_FALSE(introShows("hard"));
    EXPECT_EQ(screens.state(), GameplayGUIManagerState::NAME);
    EXPECT_FALSE(screens.controller().reseted());
    EXPECT_EQ(screens.controller().difficulty(), 1);
    EXPECT_EQ(screens.controller().userScore(), userScore);
    EXPECT_EQ(screens.controller().opponentScore(), opponentScore);
    EXPECT_EQ(screens.controller().fundLength(), fund);
    EXPECT_EQ(screens.controller().bag().symbols(), rack);
    const auto game = screens.screen<ui::panel::gamepanel::GamePanel>(PanelNames::PANEL_GAME);
    // The labels must follow the restored numbers too, not just the controller behind them.
    EXPECT_EQ(game->textOf("user_score")->text(), std::to_string(userScore));
    EXPECT_EQ(game->textOf("opponent_score")->text(), std::to_string(opponentScore));
    EXPECT_EQ(game->textOf("fund")->text(), std::to_string(fund));
}

TEST_F(ScreenFlowTest, DecliningTheSavedGameShowsTheChoiceInTheSameScreenAndStartsAFreshGame)
{
    saveAGame();
    const std::string saved = *screens.world.stored();
    screens.rebuild();
    // Kept to prove below that the same panel object changes its contents, and no second intro is
    // opened.
    const auto intro = screens.open(PanelNames::PANEL_INTRO).front();
    screens.world.analytics->clearCalls();
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "no"));
    EXPECT_EQ(screens.open(PanelNames::PANEL_INTRO).front(), intro);
    EXPECT_EQ(screens.state(), ShowGameStartGUIManagerState::NAME);
    // The log was cleared after the rebuild, so swapping the contents of the open intro records no
    // page view.
    EXPECT_TRUE(screens.analyticsLines("pageView").empty());
    EXPECT_TRUE(introShows("hard"));
    EXPECT_FALSE(introShows("yes"));

    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "hard"));
    EXPECT_TRUE(screens.controller().reseted());
    EXPECT_EQ(screens.controller().difficulty(), 3);
    EXPECT_EQ(screens.controller().userScore(), 0);
    EXPECT_EQ(screens.controller().board().numOccupiedCells(), 0);
    ASSERT_TRUE(screens.world.stored());
    // Starting the new game has already replaced the declined one in the store, before any move is
    // made.
    EXPECT_NE(*screens.world.stored(), saved);
}
