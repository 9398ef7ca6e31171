#pragma once

#include "platform/events/Event.h"

#include <any>
#include <string>

namespace core::modules::events {

// Data: none for the start, the module (std::shared_ptr<IModule>) for a reinitialisation.
class ApplicationContextEvent : public platform::events::Event {
public:
    static inline const std::string EVENT_CONTEXT_INITIALIZED = "event.appContext.initialized";
    static inline const std::string EVENT_MODULE_REINITIALIZED = "event.appContext.moduleReinitialized";

    explicit ApplicationContextEvent(const std::string& type, std::any data = {}) : Event(type, false, std::move(data))
    {}
};

}  // namespace core::modules::events
