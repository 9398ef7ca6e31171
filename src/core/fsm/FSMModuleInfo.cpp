/*
 * Gives the module its name and version and declares as dependencies the modules behind the
 * services that FSMModule::initialize() looks up.
 */
#include "core/fsm/FSMModuleInfo.h"

#include "core/eventbus/EventBusModule.h"
#include "core/fsm/FSMModule.h"
#include "core/poolmanager/PoolManagerModule.h"

namespace core::fsm {

FSMModuleInfo::FSMModuleInfo() : BaseModuleInfo(FSMModule::MODULE_NAME, "1.0.0 stable")
{
    addDependency(eventbus::EventBusModule::MODULE_NAME);
    addDependency(poolmanager::PoolManagerModule::MODULE_NAME);
}

}  // namespace core::fsm
