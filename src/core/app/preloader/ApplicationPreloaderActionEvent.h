/*
 * Tells listeners how an action ended: the type says completed or failed, and the pointer leads
 * back to the action, which can be asked for its id, results or failure reason.
 */
#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace core::app::preloader {

class IApplicationPreloaderAction;

// The end of a preloader action, sent on the action with itself as action().
class ApplicationPreloaderActionEvent : public platform::events::Event {
public:
    static inline const std::string EVENT_ACTION_COMPLETED = "event.preloaderAction.completed";
    static inline const std::string EVENT_ACTION_FAILED = "event.preloaderAction.failed";

    ApplicationPreloaderActionEvent(const std::string& type, IApplicationPreloaderAction* action, bool bubbles = false,
                                    bool cancelable = false)
        : Event(type, bubbles, {}, cancelable), _action(action)
    {}

    IApplicationPreloaderAction* action() const { return _action; }

    // Copies the pointer, not the action, so the clone and the original name the same one.
    std::unique_ptr<platform::events::Event> clone() const override
    {
        return std::make_unique<ApplicationPreloaderActionEvent>(type(), _action, bubbles(), cancelable());
    }
    std::string toString() const override { return formatToString("ApplicationPreloaderActionEvent"); }

private:
    // Not owned: the event must not be used after the action is gone.
    IApplicationPreloaderAction* _action;
};

}  // namespace core::app::preloader
