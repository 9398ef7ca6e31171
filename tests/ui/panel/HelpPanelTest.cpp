/*
 * Opens the help screen from the options menu of a running headless game and checks its paging,
 * the overlay on each page and the picture of the game screen it shows. The page number comes from
 * the panel itself, everything else from its display tree. Each tap moves one page on, and the tap
 * on the last page closes the screen, which the fixture counts through a listener on the gui
 * topic.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/bag/SymbolView.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowHelpGUIManagerState.h"
#include "ui/panel/HelpPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::display::TouchPhase;
using support::screens::HeadlessScreens;
using ui::guimanager::event::GuiEvent;
using ui::guimanager::event::PanelNames;
using ui::panel::HelpPanel;
using namespace ui::guimanager::fsm::state;

class HelpPanelTest : public ::testing::Test {
protected:
    HelpPanelTest()
    {
        screens.start();
        screens.tapButton(PanelNames::PANEL_INTRO, "easy");
        screens.advance(300);
        screens.world.bus->addBusEventListener(
            GuiEvent::GUI_HELPPANEL_CLOSED, [this](auto&) { ++closed; }, setting::EventBusConstants::TOPIC_GUI);
    }
    std::shared_ptr<HelpPanel> openHelp()
    {
        // The help button sits on the options panel, so that panel has to be open first. The
        // shared pointer returned here keeps the help panel alive for the test even after the
        // screen has closed it.
        screens.world.bus->dispatchBusEventWith(GuiEvent::GUI_OPTIONS_SHOW, {}, setting::EventBusConstants::TOPIC_GUI);
        screens.tapButton(PanelNames::PANEL_OPTIONS, "help");
        return screens.screen<HelpPanel>(PanelNames::PANEL_HELP);
    }
    // The page's overlay: the one child of fading_container that is not of the layout.
    double overlayAlpha() const
    {
        auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(
            screens.element(PanelNames::PANEL_HELP, "fading_container"));
        // The overlay is the last child, drawn above the others. -1 is no valid alpha, so a
        // missing or empty container fails the comparisons with 0 as well.
        return container && container->numChildren() > 0 ? container->getChildAt(container->numChildren() - 1)->alpha()
                                                         : -1;
    }
    bool gameScreenVisible() const
    {
        // The game panel may stay open while it is hidden, so being in the list is not enough; it
        // must also be visible.
        const auto game = screens.open(PanelNames::PANEL_GAME);
        return !game.empty() && dynamic_cast<platform::display::DisplayObject*>(game.front().get())->visible();
    }

    HeadlessScreens screens{1, HeadlessScreens::SMALL_WORDS, HeadlessScreens::SMALL_WORDS};
    int closed = 0;
};

}  // namespace

TEST_F(HelpPanelTest, FourTapsAnywhereStepThroughThePagesAndReturnToPlay)
{
    // The second round shows that help starts again at page 0 and that closing it left nothing
    // behind.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        const auto help = openHelp();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(screens.state(), ShowHelpGUIManagerState::NAME);
        EXPECT_FALSE(gameScreenVisible());
        EXPECT_EQ(help->currentPage(), 0);
        EXPECT_DOUBLE_EQ(overlayAlpha(), HelpPanel::PICTURE_FADING_ALPHA);

        // A second finger, and a touch still held, do not page.
        screens.touches.process(1, TouchPhase::Began, 300, 500);
        screens.touches.process(1, TouchPhase::Ended, 300, 500);
        screens.press(300, 500);
        EXPECT_EQ(help->currentPage(), 0);
        // The page turns on the release, not on the press.
        screens.release(300, 500);
        EXPECT_EQ(help->currentPage(), 1);
        EXPECT_DOUBLE_EQ(overlayAlpha(), HelpPanel::PICTURE_FADING_ALPHA);
        // Pages 3 and 4 have a clear overlay that still takes the taps, even off every picture.
        screens.tap(5, 1015);
        // currentPage counts from 0, so the third page is 2 and the fourth is 3.
        EXPECT_EQ(help->currentPage(), 2);
        EXPECT_DOUBLE_EQ(overlayAlpha(), 0);
        screens.tap(5, 1015);
        EXPECT_EQ(help->currentPage(), 3);
        EXPECT_DOUBLE_EQ(overlayAlpha(), 0);
        EXPECT_EQ(closed, 0);
        screens.tap(5, 1015);
        // The tap before this one is the fourth and closes the screen. This fifth one arrives
        // while it is closing and must not report a second time.
        screens.tap(5, 1015);
        EXPECT_EQ(closed, 1);
        closed = 0;
        screens.advance(300);
        EXPECT_EQ(screens.state(), GameplayGUIManagerState::NAME);
        EXPECT_TRUE(screens.open(PanelNames::PANEL_HELP).empty());
        EXPECT_TRUE(screens.open(PanelNames::PANEL_OPTIONS).empty());
        EXPECT_TRUE(gameScreenVisible());
        // The calls are not cleared between rounds, so the total is 1 after the first and 2 after
        // the second.
        EXPECT_EQ(screens.analyticsLines("pageView HelpPage").size(), static_cast<size_t>(opening + 1));
    }
}

// Every text the pictured game screen shows, in the order of the display list.
static std::vector<std::string> textsUnder(const platform::display::DisplayObject* object)
{
    // Works depth first: an object's own text comes before those of its children. The two casts
    // are independent, so a field that is also a container gives both. A null object fails both
    // casts and yields an empty list.
    std::vector<std::string> texts;
    if (const auto* field = dynamic_cast<const core::ui::components::textfield::VelTextField*>(object))
        texts.push_back(field->text());
    if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(object))
        for (int i = 0; i < container->numChildren(); ++i)
            for (auto& text : textsUnder(container->getChildAt(i))) texts.push_back(std::move(text));
    return texts;
}

TEST_F(HelpPanelTest, ThePicturedScoresTabAndFundShowTheirExampleNumbers)
{
    const auto help = openHelp();
    ASSERT_NE(help, nullptr);
    const auto texts = textsUnder(dynamic_cast<platform::display::DisplayObject*>(help.get()));
    // Compares whole texts, so "10" does not count as "0". The zeros need only be at least two
    // because other fields may show 0 too.
    const auto count = [&](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
    EXPECT_EQ(count("11"), 1) << "the tab's points";
    EXPECT_EQ(count("88"), 1) << "the fund";
    EXPECT_GE(count("0"), 2) << "both scores";
}

TEST_F(HelpPanelTest, ThePicturedRackSpellsTheExampleWithTheWordsTilesDimmed)
{
    const auto help = openHelp();
    auto* rack = dynamic_cast<platform::display::DisplayObjectContainer*>(
        screens.element(PanelNames::PANEL_HELP, "bag_container"));
    ASSERT_NE(rack, nullptr);
    // Children of the rack that are not tiles are skipped, and the letters are joined in child
    // order, which has to give the example rack.
    std::string letters;
    std::vector<double> alphas;
    for (int i = 0; i < rack->numChildren(); ++i)
        if (auto* tile = dynamic_cast<game::gameplay::bag::SymbolView*>(rack->getChildAt(i))) {
            letters += tile->symbol();
            alphas.push_back(tile->alpha());
            EXPECT_FALSE(tile->touchable());
        }
    EXPECT_EQ(letters, HelpPanel::EXAMPLE_RACK);
    // The first three tiles are the dimmed ones. Comparing whole vectors also fixes the number of
    // tiles at six.
    EXPECT_EQ(alphas, (std::vector<double>{0.7, 0.7, 0.7, 1, 1, 1}));
    // The buttons are part of a picture; a touchable one could answer a tap that is meant to turn
    // the page.
    for (const char* button : {"btn_exchange", "btn_submit", "btn_recall", "btn_wordlist"})
        EXPECT_FALSE(screens.element(PanelNames::PANEL_HELP, button)->touchable()) << button;
}
