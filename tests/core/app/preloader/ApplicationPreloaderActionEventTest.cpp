/*
 * Checks that cloning a preloader action event keeps its class, type, action pointer and flags,
 * and that its text form follows the event as it travels. The first test works on an event that is
 * never dispatched; the second compares undispatched events with one that bubbles from a child
 * dispatcher to its parent. The events point to an action on the test's stack, so the action is
 * declared before them.
 */
#include "core/app/preloader/ApplicationPreloaderActionEvent.h"
#include "core/app/preloader/BaseApplicationPreloaderAction.h"

#include <gtest/gtest.h>

using core::app::preloader::ApplicationPreloaderActionEvent;
using core::app::preloader::BaseApplicationPreloaderAction;
using platform::events::Event;

namespace {

TEST(ApplicationPreloaderActionEventTest, CloneIsAnEqualEventOfTheSameClass)
{
    BaseApplicationPreloaderAction action("sounds", 0.25);
    const ApplicationPreloaderActionEvent event(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, &action, true,
                                                true);
    const std::unique_ptr<Event> copy = event.clone();
    // clone() returns a base class pointer, so this cast gives null if the copy is a plain Event.
    // `typed` points into the object `copy` owns and is valid as long as `copy` is.
    auto* typed = dynamic_cast<ApplicationPreloaderActionEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed, &event);
    EXPECT_EQ(typed->type(), "event.preloaderAction.failed");
    EXPECT_EQ(typed->action(), &action);
    EXPECT_TRUE(typed->bubbles());
    EXPECT_TRUE(typed->cancelable());
    EXPECT_EQ(typed->toString(), event.toString());
}

TEST(ApplicationPreloaderActionEventTest, ToStringNamesTheClassTypeFlagsAndPhase)
{
    BaseApplicationPreloaderAction action("dictionary", 0.25);
    ApplicationPreloaderActionEvent event(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, &action);
    EXPECT_EQ(event.toString(), "[ApplicationPreloaderActionEvent type=\"event.preloaderAction.completed\" "
                                "bubbles=false cancelable=false eventPhase=2]");
    EXPECT_EQ(Event("complete", true, {}, true).toString(),
              "[Event type=\"complete\" bubbles=true cancelable=true eventPhase=2]");

    // Seen from a listener up the chain the event is bubbling.
    class Child : public platform::events::EventDispatcher {
    public:
        platform::events::EventDispatcher* up = nullptr;

    protected:
        platform::events::EventDispatcher* bubbleParent() const override { return up; }
    };
    platform::events::EventDispatcher parent;
    Child child;
    child.up = &parent;
    std::string seen;
    // The listener sits on the parent alone, so `seen` stays empty unless the event climbs through
    // bubbleParent(). The undispatched events above print phase 2, this one prints 3.
    parent.addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED,
                            [&](Event& e) { seen = e.toString(); });
    ApplicationPreloaderActionEvent failed(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, &action, true);
    child.dispatchEvent(failed);
    EXPECT_EQ(seen, "[ApplicationPreloaderActionEvent type=\"event.preloaderAction.failed\" bubbles=true "
                    "cancelable=false eventPhase=3]");
}

}  // namespace
