/*
 * Creates the pool manager in initialize, hands it out by interface name and drops it in destroy.
 */
#include "core/poolmanager/PoolManagerModule.h"

#include "core/poolmanager/PoolManagerModuleInfo.h"

namespace core::poolmanager {

PoolManagerModule::PoolManagerModule()
{
    _interfaces.push_back(INTERFACE_POOLMANAGER);
    _info = std::make_shared<PoolManagerModuleInfo>();
}

void PoolManagerModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    BaseModule::initialize(context, std::move(params));
    _poolManager = std::make_shared<DefaultPoolManagerImplementation>();
    // Comes after the manager is made, so that whoever reacts to the report can already ask for
    // it.
    handleModuleInitialization();
}

std::any PoolManagerModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName != INTERFACE_POOLMANAGER) return {};
    return makeRealization<IPoolManager>(_poolManager);
}

void PoolManagerModule::destroy()
{
    BaseModule::destroy();
    // Empties the pools even if someone else still shares the manager.
    if (_poolManager) _poolManager->clear();
    _poolManager.reset();
}

}  // namespace core::poolmanager
