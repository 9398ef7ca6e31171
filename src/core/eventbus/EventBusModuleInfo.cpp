/*
 * Describes the module and makes it depend on the pool manager module, whose interface the bus
 * looks up.
 */
#include "core/eventbus/EventBusModuleInfo.h"

#include "core/eventbus/EventBusModule.h"
#include "core/poolmanager/PoolManagerModule.h"

namespace core::eventbus {

EventBusModuleInfo::EventBusModuleInfo() : BaseModuleInfo(EventBusModule::MODULE_NAME, "1.0.3")
{
    addDependency(poolmanager::PoolManagerModule::MODULE_NAME);
}

}  // namespace core::eventbus
