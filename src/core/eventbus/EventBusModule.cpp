/*
 * Creates the event bus on initialize and gives it out as IVelEventBus, with an empty any for
 * other names.
 */
#include "core/eventbus/EventBusModule.h"

#include "core/eventbus/EventBusModuleInfo.h"
#include "core/eventbus/EventBusProxy.h"

namespace core::eventbus {

EventBusModule::EventBusModule()
{
    _interfaces.push_back(INTERFACE_IVELEVENTBUS);
    _info = std::make_shared<EventBusModuleInfo>();
}

void EventBusModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    // Given params, the bus asks the context for its pool manager right here, so that must already
    // be available.
    _busImplementation = std::make_shared<EventBusProxy>(&context, std::move(params));
    handleModuleInitialization();
}

std::any EventBusModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName != INTERFACE_IVELEVENTBUS) return {};
    return makeRealization<IVelEventBus>(_busImplementation);
}

}  // namespace core::eventbus
