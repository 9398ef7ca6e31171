/*
 * Supplies do-nothing defaults for a module's life cycle and the two ways to report a start. The
 * default initialize reports nothing, so a derived module has to call one of them itself.
 */
#include "core/modules/BaseModule.h"

#include "core/modules/events/ModuleEvent.h"

namespace core::modules {

void BaseModule::initialize(IApplicationContext&, std::shared_ptr<ModuleParameters>) {}

std::any BaseModule::getRealization(const std::string&) const
{
    return {};
}

void BaseModule::destroy() {}

void BaseModule::handleModuleInitialization()
{
    events::ModuleEvent event(events::ModuleEvent::EVENT_MODULE_INITIALIZED, this);
    dispatchEvent(event);
}

void BaseModule::handleModuleInitializationWithErrors(const std::string& reason)
{
    // Stored before the dispatch, so listeners can already read it.
    _initializationError = reason;
    events::ModuleEvent event(events::ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS, this);
    dispatchEvent(event);
}

}  // namespace core::modules
