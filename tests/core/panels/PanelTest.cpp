/*
 * Checks when a panel is placed, shown and closed, using a panel subclass whose loading and show
 * transition are driven by the test. Initializing places the panel once and, with its assets ready
 * at once, skips the transition; assets held back until later make it run. Trace lines are
 * captured for each test to compare the order of messages.
 */
#include "core/panels/Panel.h"
#include "support/base/TraceLines.h"

#include "core/panels/events/PanelEvent.h"
#include "core/panels/events/PanelTransitionEvent.h"
#include "platform/base/Trace.h"
#include "support/ui/UiFakeContext.h"
#include "support/ui/UiFakeTransition.h"

#include <gtest/gtest.h>

using namespace core::panels;
using events::PanelEvent;
using events::PanelTransitionEvent;
using support::ui::UiFakeTransition;

namespace {

// Loads its assets later when asked, and shows with a transition the test ends.
class LatePanel : public Panel {
public:
    using Panel::Panel;
    // Has to be set before initialize(), since loading begins there.
    bool deferred = false;
    int positions = 0;
    // Not owned: points to the object shared with the panel, and is null until
    // createShowTransition() has run.
    UiFakeTransition* show = nullptr;

    void finishLoading() { assetsLoaded(); }

protected:
    void loadAssets() override
    {
        if (!deferred) Panel::loadAssets();
    }
    void updatePosition(int, int) override { ++positions; }
    TransitionPtr createShowTransition() override
    {
        auto t = std::make_shared<UiFakeTransition>(
            PanelTransitionEvent(PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED), this);
        show = t.get();
        return t;
    }
};

class PanelTest : public ::testing::Test {
protected:
    support::ui::UiFakeContext context;
    support::base::TraceLines capture;
    // Refers into capture, so it must stay declared after it.
    std::vector<std::string>& traces = capture.lines;
};

}  // namespace

TEST_F(PanelTest, ABuiltAtOnceScreenNeverPlaysItsShowTransition)
{
    auto panel = std::make_shared<LatePanel>(&context);
    panel->initialize("p", {}, 10, 20);
    EXPECT_EQ(panel->positions, 1);
    ASSERT_NE(panel->show, nullptr);
    // The transition was created but not started, because loading ended inside initialize().
    EXPECT_EQ(panel->show->starts, 0);
    EXPECT_TRUE(traces.empty());
}

TEST_F(PanelTest, AScreenThatLoadsLaterPlaysItsShowTransitionThenShows)
{
    auto panel = std::make_shared<LatePanel>(&context);
    panel->deferred = true;
    panel->initialize("p", {}, 10, 20);
    panel->finishLoading();
    ASSERT_EQ(panel->show->starts, 1);
    panel->show->finish();
    // The finish event comes before the scene line: the scene is shown only after its transition
    // ends.
    EXPECT_EQ(traces,
              (std::vector<std::string>{"--- get panel event event.panel.showTransitionFinished", "--Show scene p"}));
}

TEST_F(PanelTest, TheBaseHideTransitionReportsCloseBeforeCloseReturns)
{
    auto panel = std::make_shared<LatePanel>(&context);
    int closes = 0;
    panel->addEventListener(PanelEvent::CLOSE, [&](platform::events::Event&) { ++closes; });
    panel->close();  // not initialised: nothing to close
    EXPECT_EQ(closes, 0);
    panel->initialize("p", {}, 10, 20);
    panel->close();
    // Counted without any pumping, so the event was sent inside close().
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel->isInitialized());
    // The close before this left the panel uninitialized, so this one sends nothing.
    panel->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(PanelTest, UpdateSizeInternalStoresTheSizeAndPlacesOnce)
{
    auto panel = std::make_shared<LatePanel>(&context);
    panel->initialize("p", {}, 10, 20);
    panel->updateSizeInternal(30, 40);
    EXPECT_EQ(panel->panelWidth(), 30);
    EXPECT_EQ(panel->panelHeight(), 40);
    // One placement from initialize() and one from updateSizeInternal().
    EXPECT_EQ(panel->positions, 2);
}
