#include "support/screens/HeadlessScreens.h"

#include "setting/StorageItemKey.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"

#include <gtest/gtest.h>

using support::screens::HeadlessScreens;
using ui::guimanager::event::PanelNames;
using namespace ui::guimanager::fsm::state;

namespace {

const auto& WORDS = HeadlessScreens::SMALL_WORDS;

}  // namespace

TEST(ScreenFlowTest, WithoutASavedGameTheIntroOffersTheDifficultiesOverTheGameScreen)
{
    HeadlessScreens screens{1, WORDS, WORDS};
    screens.start();
    EXPECT_EQ(screens.state(), ShowGameStartGUIManagerState::NAME);
    ASSERT_EQ(screens.open(PanelNames::PANEL_GAME).size(), 1u);
    ASSERT_EQ(screens.open(PanelNames::PANEL_INTRO).size(), 1u);
    EXPECT_EQ(screens.analyticsLines("pageView"), std::vector<std::string>{"pageView IntroSelectDifficultyPage"});
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_INTRO, "medium"));
    EXPECT_EQ(screens.state(), GameplayGUIManagerState::NAME);
    EXPECT_EQ(screens.controller().difficulty(), 2);
    screens.advance(300);
    EXPECT_TRUE(screens.open(PanelNames::PANEL_INTRO).empty());
}
