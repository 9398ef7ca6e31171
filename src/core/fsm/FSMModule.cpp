/*
 * Connects the state machine factory to the module system. The constructor announces the interface
 * and the module info, initialize() builds the factory from two services found in the context, and
 * getRealization() hands it out until destroy() drops the module's reference.
 */
#include "core/fsm/FSMModule.h"

#include "core/fsm/DefaultFSMFactory.h"
#include "core/fsm/FSMModuleInfo.h"
#include "core/modules/exceptions/ModuleError.h"

namespace core::fsm {

FSMModule::FSMModule()
{
    _interfaces.push_back(INTERFACE_FSMFACTORY);
    _info = std::make_shared<FSMModuleInfo>();
}

void FSMModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters>)
{
    auto poolManager = context.getRealization<poolmanager::IPoolManager>();
    auto eventBus = context.getRealization<eventbus::IVelEventBus>();
    if (!poolManager || !eventBus)
        throw modules::exceptions::ModuleError(MODULE_NAME + " needs IPoolManager and IVelEventBus");
    _fsmFactory = DefaultFSMFactory::create(eventBus, poolManager);
    // Reported last, when getRealization() already has a factory to give.
    handleModuleInitialization();
}

std::any FSMModule::getRealization(const std::string& interfaceName) const
{
    // An unknown interface name gives an empty std::any.
    if (interfaceName != INTERFACE_FSMFACTORY) return {};
    return makeRealization<IFSMFactory>(_fsmFactory);
}

void FSMModule::destroy()
{
    _fsmFactory.reset();
}

}  // namespace core::fsm
