#pragma once

#include "platform/events/Event.h"

#include <string>

namespace core::app {

// Sent on the bus's plain channel, without a topic, after the game has been resumed or paused.
class ApplicationEvent : public platform::events::Event {
public:
    static inline const std::string ACTIVATE_APP = "event.app.activateApp";
    static inline const std::string DEACTIVATE_APP = "event.app.deactivateApp";

    explicit ApplicationEvent(const std::string& type) : Event(type) {}
};

}  // namespace core::app
