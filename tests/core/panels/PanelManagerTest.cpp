/*
 * Drives the panel manager through its public calls with small panel classes registered by name.
 * Opening creates a panel, puts it on one of six layer sprites and reports an event; closing may
 * first run a hide transition, which the tests end by hand. Dialogs are also tried in a queue and
 * with key presses, which enter through the native stage while the layers live on a separate
 * display stage. The panel classes record calls partly in static fields, because the manager
 * creates the instances itself, and the fixture resets most of these before each test.
 */
#include "core/panels/panelManager/PanelManager.h"

#include "core/common/logger/ErrorLog.h"
#include "core/fsm/IFSM.h"
#include "core/panels/Dialog.h"
#include "core/panels/Panel.h"
#include "core/panels/events/PanelEvent.h"
#include "core/panels/fsm/PanelState.h"
#include "core/panels/panelManager/PanelManagerModule.h"
#include "platform/base/Trace.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "support/ui/UiFakeContext.h"
#include "support/ui/UiFakeTransition.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace core::panels;
using core::common::logger::ErrorLog;
using events::PanelEvent;
using events::PanelTransitionEvent;
using panelManager::IPanelManager;
using panelManager::PanelManager;
using support::ui::UiFakeTransition;

namespace {

// Panels fade out until the test finishes their hide transition.
struct Fading {
    // These pointers do not own anything; the shared pointer returned to the panel keeps a
    // transition alive. They are stored in order of creation, so index 0 belongs to the first
    // fading panel opened.
    static inline std::vector<UiFakeTransition*> hides;
};

class Screen : public Panel {
public:
    using Panel::Panel;
    int opens = 0;
    bool disposed = false;
    void dispose() override
    {
        disposed = true;
        Panel::dispose();
    }

protected:
    // The hook in which a panel builds its content. Counting the calls shows whether it runs once
    // per instance.
    void open() override { ++opens; }
};

class FadingScreen : public Screen {
public:
    using Screen::Screen;

protected:
    // Called while the panel is being opened, not when it is hidden: a test finds two entries
    // after two panels were opened although only one is closing.
    TransitionPtr createHideTransition() override
    {
        auto fade = std::make_shared<UiFakeTransition>(
            PanelTransitionEvent(PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED), this);
        Fading::hides.push_back(fade.get());
        return fade;
    }
};

class Broken : public Screen {
public:
    using Screen::Screen;
    // Static because open throws and never hands out the instance. The fixture does not reset it,
    // so the expected count of one holds as long as a single test opens this panel.
    static inline int disposals = 0;
    void dispose() override
    {
        ++disposals;
        Screen::dispose();
    }

protected:
    void open() override { throw std::runtime_error("layout cannot be built"); }
};

class Popup : public Dialog {
public:
    // The flag is read at construction, so a test must set allowEsc before it opens the dialog;
    // later changes do not affect dialogs already open.
    explicit Popup(core::IApplicationContext* context) : Dialog(context) { setAllowExitEsc(allowEsc); }
    static inline bool allowEsc = true;
    // Shared by all dialogs, so the entries show the order in which they were given a key, for
    // example "dialogB:65" before "dialogA:65".
    static inline std::vector<std::string> keys;

protected:
    void keyDown(uint32_t keyCode) override { keys.push_back(name() + ":" + std::to_string(keyCode)); }
};

// A dialog whose key hook closes dialogA, as a shortcut that closes the others would.
class Closer : public Popup {
public:
    using Popup::Popup;
    // Set by the fixture, since a panel constructor receives only the context.
    static inline PanelManager* manager = nullptr;

protected:
    void keyDown(uint32_t keyCode) override
    {
        // Recorded before the other dialog is closed, so the key list shows that this dialog was
        // served first.
        Popup::keyDown(keyCode);
        manager->closeByName("dialogA");
    }
};

class PanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps just the first line of a report, so the expected messages need not include what
        // follows it. A report without a line break is kept whole.
        ErrorLog::callback = [this](const std::string& report) {
            errors.push_back(report.substr(0, report.find('\n')));
        };
        previousSink = platform::base::setTraceSink([](const std::string&) {});
        manager.setDisplayContainer(*stage, 682, 1024);
        manager.registerPanel<Screen>("screen");
        manager.registerPanel<FadingScreen>("fading");
        manager.registerPanel<Broken>("broken");
        // Two names share one class, so tests can tell the dialogs apart by name alone.
        manager.registerPanel<Popup>("dialogA");
        manager.registerPanel<Popup>("dialogB");
        manager.registerPanel<Closer>("closer");
        Closer::manager = &manager;
        manager.addEventListener(PanelEvent::OPEN, [this](platform::events::Event& e) { log("open", e); });
        manager.addEventListener(PanelEvent::CLOSE, [this](platform::events::Event& e) { log("close", e); });
        manager.addEventListener(PanelEvent::CLOSE_ESC, [this](platform::events::Event& e) { log("closeEsc", e); });
        // Static fields outlive a test, so what the previous one left behind is cleared here.
        Fading::hides.clear();
        Popup::keys.clear();
        Popup::allowEsc = true;
    }
    void TearDown() override
    {
        // The callback captures this fixture and is global, so it has to be removed before the
        // fixture is destroyed.
        ErrorLog::callback = nullptr;
        platform::base::setTraceSink(previousSink);
    }

    // Builds entries such as "open screen". The cast relies on the log being attached to panel
    // events only.
    void log(const char* what, platform::events::Event& e)
    {
        events.push_back(std::string(what) + " " + static_cast<PanelEvent&>(e).name());
    }
    void pressKey(uint32_t code) { nativeStage.keyUp(code); }
    // Gives null when the opened panel is not a Screen, as with the dialogs. With reopen false,
    // instances already open under the name are closed.
    std::shared_ptr<Screen> openScreen(const std::string& name = "screen", bool reopen = true)
    {
        return std::dynamic_pointer_cast<Screen>(manager.open(name, {}, reopen));
    }

    platform::runtime::ManualClock clock;
    platform::runtime::Stage nativeStage{682, 1024};
    // Takes the clock and the native stage declared above it, so their order must stay. The
    // manager likewise comes after the context whose address it receives.
    platform::runtime::Runtime runtime{clock, nativeStage};
    support::ui::UiFakeContext context;
    PanelManager manager{&context};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(682, 1024);
    std::vector<std::string> errors;
    std::vector<std::string> events;
    platform::base::TraceSink previousSink;
};

}  // namespace

TEST_F(PanelManagerTest, RegistrationKeepsTheFirstClassAndUnknownNamesOpenNothing)
{
    // The second registration is reported as an error and ignored; the line after next proves that
    // the name still creates the first class.
    manager.registerPanel<Popup>("screen");
    EXPECT_EQ(errors, std::vector<std::string>{"panel screen has already been registered"});
    EXPECT_NE(std::dynamic_pointer_cast<Screen>(manager.open("screen")), nullptr);
    EXPECT_EQ(manager.open("nothing"), nullptr);
    EXPECT_EQ(errors.back(), "panel not found");
    EXPECT_EQ(manager.getPanel("screen").size(), 1u);
    EXPECT_TRUE(manager.getPanel("nothing").empty());
}

TEST_F(PanelManagerTest, OpeningBuildsTheScreenOnceAndPutsItOnTopOfItsLayer)
{
    // Opening the same name twice gives two instances, listed in the order they were opened.
    auto first = openScreen();
    auto second = openScreen();
    EXPECT_EQ(manager.getPanel("screen"), (IPanelManager::PanelList{first, second}));
    EXPECT_EQ(first->opens, 1);
    EXPECT_TRUE(first->isInitialized());
    EXPECT_EQ(first->panelWidth(), 682);
    EXPECT_EQ(first->parent(), manager.layerSprite(PanelManager::PANEL));
    // Index 1 places the second panel above the first on the shared layer.
    EXPECT_EQ(manager.layerSprite(PanelManager::PANEL)->getChildIndex(second.get()), 1);
    // Initializing again changes nothing: the panel keeps its name and does not build its content
    // a second time.
    first->initialize("other", {}, 1, 1);
    EXPECT_EQ(first->name(), "screen");
    EXPECT_EQ(first->opens, 1);
    EXPECT_EQ(context.fsmFactory->created, (std::vector<std::string>{"fsm.panel.screen", "fsm.panel.screen"}));
    EXPECT_EQ(first->fsm()->getCurrentState()->name(), fsm::PanelState::STATE_HIDED);
    EXPECT_EQ(events, (std::vector<std::string>{"open screen", "open screen"}));
}

TEST_F(PanelManagerTest, LayersStackInOrderAndPanelsMoveWithinTheirLayer)
{
    ASSERT_EQ(stage->numChildren(), 6);
    // Layer numbers are one higher than the child index on the stage, so a higher number is drawn
    // above a lower one.
    for (int layer = PanelManager::BACKGROUND; layer <= PanelManager::TOP; ++layer)
        EXPECT_EQ(stage->getChildAt(layer - 1), manager.layerSprite(layer));
    auto dialog = manager.open("dialogA");
    EXPECT_EQ(std::dynamic_pointer_cast<Panel>(dialog)->parent(), manager.layerSprite(PanelManager::DIALOG));
    // An explicit layer overrides the default one, which is DIALOG for dialogs and PANEL for other
    // panels.
    auto top = std::dynamic_pointer_cast<Panel>(manager.open("screen", {}, true, PanelManager::TOP));
    EXPECT_EQ(top->parent(), manager.layerSprite(PanelManager::TOP));
    // There is no layer 9, so one error is reported and the panel lands on its default layer.
    auto stray = std::dynamic_pointer_cast<Panel>(manager.open("screen", {}, true, 9));
    EXPECT_EQ(stray->parent(), manager.layerSprite(PanelManager::PANEL));
    EXPECT_EQ(errors.size(), 1u);

    auto other = openScreen("fading");
    auto* layer = manager.layerSprite(PanelManager::PANEL);
    // The PANEL layer now holds the stray screen and this one, so moving to the back and to the
    // front are different positions.
    manager.bringPanelToBack("fading");
    EXPECT_EQ(layer->getChildIndex(other.get()), 0);
    manager.bringPanelToFront("fading");
    EXPECT_EQ(layer->getChildIndex(other.get()), layer->numChildren() - 1);
}

TEST_F(PanelManagerTest, ClosingReportsWhileThePanelIsStillListedAndDisposesItAfterwards)
{
    auto panel = openScreen();
    // Each flag starts with the opposite of the value expected below, so a listener that is never
    // called makes the test fail.
    bool listedDuringClose = false, disposedDuringClose = true, onLayerDuringClose = true;
    manager.addEventListener(PanelEvent::CLOSE, [&](platform::events::Event&) {
        listedDuringClose = manager.getPanel("screen").size() == 1;
        onLayerDuringClose = panel->parent() != nullptr;
    });
    panel->addEventListener(PanelEvent::CLOSE,
                            [&](platform::events::Event&) { disposedDuringClose = panel->disposed; });
    // Closing first takes the panel off its layer, then reports while it is still listed, and
    // disposes it only after the panel's own listeners have run. Listeners may therefore still use
    // the panel.
    manager.closeByName("screen");
    EXPECT_TRUE(listedDuringClose);
    EXPECT_FALSE(onLayerDuringClose);
    EXPECT_FALSE(disposedDuringClose);
    EXPECT_TRUE(panel->disposed);
    EXPECT_FALSE(panel->isInitialized());
    EXPECT_TRUE(manager.getPanel("screen").empty());
    EXPECT_EQ(events, (std::vector<std::string>{"open screen", "close screen"}));
}

TEST_F(PanelManagerTest, CloseByNameTakesTheOldestOrEveryInstance)
{
    // The three are opened from left to right, so a is the oldest and goes first.
    auto a = openScreen(), b = openScreen(), c = openScreen();
    manager.closeByName("screen");
    EXPECT_EQ(manager.getPanel("screen"), (IPanelManager::PanelList{b, c}));
    manager.closeByName("screen", true);
    EXPECT_TRUE(manager.getPanel("screen").empty());
    // Null and a panel that was closed before are both ignored, so the count of close events stays
    // at three.
    manager.close(nullptr);
    manager.close(a);  // no longer open
    EXPECT_EQ(std::count(events.begin(), events.end(), "close screen"), 3);
}

TEST_F(PanelManagerTest, ReopeningFadesTheOldInstanceOutBesideTheNewOne)
{
    auto old = openScreen("fading");
    // The old instance starts to fade and stays listed until its transition ends, so both are
    // present for a while, the old one first.
    auto fresh = openScreen("fading", false);
    EXPECT_EQ(manager.getPanel("fading"), (IPanelManager::PanelList{old, fresh}));
    // Both panels have a transition by now, but only the first has been started.
    ASSERT_EQ(Fading::hides.size(), 2u);
    EXPECT_EQ(Fading::hides[0]->starts, 1);
    manager.closeByName("fading");  // closing a fading panel starts its fade again
    EXPECT_EQ(Fading::hides[0]->starts, 2);
    // Only now is the panel removed from the list and its close event sent.
    Fading::hides[0]->finish();
    Fading::hides[0]->finish();  // a second end reports nothing more
    EXPECT_EQ(manager.getPanel("fading"), IPanelManager::PanelList{fresh});
    EXPECT_EQ(std::count(events.begin(), events.end(), "close fading"), 1);
}

TEST_F(PanelManagerTest, QueuedDialogsOpenOneAtATime)
{
    EXPECT_EQ(manager.open("dialogA", {}, true, -1, true), nullptr);  // queued, and opened at once
    EXPECT_EQ(manager.getPanel("dialogA").size(), 1u);
    EXPECT_EQ(manager.open("dialogB", {}, true, -1, true), nullptr);
    // The queue now holds dialogB and then dialogA, while the first dialogA is on screen. Closing
    // by name removes the open one and its queued namesake, so dialogB is next.
    EXPECT_EQ(manager.open("dialogA", {}, true, -1, true), nullptr);
    EXPECT_TRUE(manager.getPanel("dialogB").empty());
    manager.closeByName("dialogA");  // the queued dialogA goes with it
    EXPECT_EQ(manager.getPanel("dialogB").size(), 1u);
    EXPECT_TRUE(manager.getPanel("dialogA").empty());
    manager.closeAllDialog();
    EXPECT_TRUE(manager.getPanel("dialogB").empty());
}

TEST_F(PanelManagerTest, EscapeClosesTheNewestDialogThatAllowsIt)
{
    openScreen();
    // Only a plain panel is open, and Escape closes dialogs alone.
    pressKey(27);
    EXPECT_EQ(manager.getPanel("screen").size(), 1u);

    Popup::allowEsc = true;
    manager.open("dialogA");
    // dialogA has already taken its setting, so it allows Escape while the newer dialogB does not.
    Popup::allowEsc = false;
    manager.open("dialogB");
    pressKey(65);
    // A key other than Escape goes to every open dialog, the newest first.
    EXPECT_EQ(Popup::keys, (std::vector<std::string>{"dialogB:65", "dialogA:65"}));
    pressKey(27);
    EXPECT_EQ(manager.getPanel("dialogA").size(), 1u);  // the walk stopped at dialogB
    // The event for closing by Escape carries no panel name, so the logged entry ends with a
    // space.
    EXPECT_EQ(std::count(events.begin(), events.end(), "closeEsc "), 0);

    manager.closeByName("dialogB");
    pressKey(27);
    EXPECT_TRUE(manager.getPanel("dialogA").empty());
    EXPECT_EQ(std::count(events.begin(), events.end(), "closeEsc "), 1);
    EXPECT_EQ(manager.getPanel("screen").size(), 1u);
}

TEST_F(PanelManagerTest, KeysSkipADialogThatANewerOneClosed)
{
    manager.open("dialogA");
    manager.open("closer");
    pressKey(65);
    // The closer is newer, gets the key first and closes dialogA, which must then not be called
    // although it was open when the key arrived.
    EXPECT_EQ(Popup::keys, std::vector<std::string>{"closer:65"});
    pressKey(27);
    EXPECT_TRUE(manager.getPanel("closer").empty());  // Escape still closes the newest dialog
    EXPECT_EQ(std::count(events.begin(), events.end(), "closeEsc "), 1);
}

TEST_F(PanelManagerTest, APanelThatFailsToBuildIsNotLeftOpen)
{
    // The exception reaches the caller, but the half-built panel is first taken off the list and
    // the layer and disposed once.
    EXPECT_THROW(manager.open("broken"), std::runtime_error);
    EXPECT_TRUE(manager.getPanel("broken").empty());
    EXPECT_EQ(Broken::disposals, 1);
    EXPECT_EQ(manager.layerSprite(PanelManager::PANEL)->numChildren(), 0);
}

TEST_F(PanelManagerTest, APanelFadingOutAfterItsManagerIsGoneReportsToNoOne)
{
    std::shared_ptr<Screen> panel;
    {
        PanelManager shortLived(&context);
        shortLived.registerPanel<FadingScreen>("fading");
        // Held here so that the panel, and with it the transition, survives the manager.
        panel = std::dynamic_pointer_cast<Screen>(shortLived.open("fading"));
        shortLived.closeByName("fading");
    }
    // The fade began before the manager was destroyed and ends after it. The panel must finish
    // closing without calling back into the manager.
    Fading::hides.back()->finish();
    EXPECT_FALSE(panel->isInitialized());
}

TEST_F(PanelManagerTest, UpdateSizeReachesEveryOpenPanelAndLaterOnes)
{
    auto panel = openScreen();
    manager.updateSize(300, 400);
    EXPECT_EQ(panel->panelWidth(), 300);
    // The new size is remembered, so a panel opened after the change receives it as well.
    EXPECT_EQ(openScreen()->panelHeight(), 400);
}

TEST(PanelManagerModule, PublishesTheManagerAfterTheStateMachines)
{
    panelManager::PanelManagerModule module;
    EXPECT_EQ(module.getModuleInfo()->getName(), "PanelManagerModule");
    EXPECT_EQ(module.getModuleInfo()->getVersion(), "1.0.1");
    // Panels create their state machines through the context, so the module that provides them
    // must be there first.
    EXPECT_EQ(module.getModuleInfo()->getDependencies(), std::vector<std::string>{"FSMModule"});
    EXPECT_EQ(panelManager::PanelManagerModule::INTERFACE_IPANEL_MANAGER, "core::panels::panelManager::IPanelManager");
}
