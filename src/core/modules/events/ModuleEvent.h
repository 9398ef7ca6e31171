/*
 * Pairs one of two outcome types with a raw, non-owning pointer to the reporting module, so a
 * listener can tell a clean start from one with errors and reach the sender.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace core::modules {
class IModule;
}  // namespace core::modules

namespace core::modules::events {

// A module's report that it has started.
class ModuleEvent : public platform::events::Event {
public:
    static inline const std::string EVENT_MODULE_INITIALIZED = "event.modules.moduleInitialized";
    static inline const std::string EVENT_MODULE_INITIALIZED_WITH_ERRORS = "event.modules.moduleInitializedWithErrors";

    ModuleEvent(const std::string& type, IModule* module) : Event(type), _module(module) {}

    IModule* module() const { return _module; }

private:
    IModule* _module;
};

}  // namespace core::modules::events
