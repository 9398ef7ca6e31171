/*
 * Builds state machines and supplies the pooled events they send. create() registers one factory
 * object with two pools, one per event type, and createObject() serves those pools with new
 * instances. createFSM() turns the weak references to the bus and the pool manager into strong
 * ones for each machine, so both services must still be alive when it is called.
 */
#include "core/fsm/DefaultFSMFactory.h"

#include "core/fsm/DefaultFSM.h"

namespace core::fsm {

using events::FSMEvent;

DefaultFSMFactory::DefaultFSMFactory(const std::shared_ptr<eventbus::IVelEventBus>& eventBus,
                                     const std::shared_ptr<poolmanager::IPoolManager>& poolManager)
    : _eventBus(eventBus), _poolManager(poolManager)
{}

std::shared_ptr<DefaultFSMFactory>
DefaultFSMFactory::create(const std::shared_ptr<eventbus::IVelEventBus>& eventBus,
                          const std::shared_ptr<poolmanager::IPoolManager>& poolManager)
{
    // The constructor is private, which rules out std::make_shared; the shared pointer must exist
    // before the pools can take the factory.
    std::shared_ptr<DefaultFSMFactory> factory(new DefaultFSMFactory(eventBus, poolManager));
    for (const auto* type : {&FSMEvent::BEFORE_STATE_CHANGE, &FSMEvent::AFTER_STATE_CHANGE})
        poolManager->registerObjectPool(EVENT_OBJECT_TYPE, *type, factory, 20, 2);
    return factory;
}

std::shared_ptr<IFSM> DefaultFSMFactory::createFSM(const std::string& name, const IFSMConfiguration& configuration,
                                                   std::optional<std::string> eventTopic)
{
    auto fsm = std::make_shared<DefaultFSM>(name, _eventBus.lock(), _poolManager.lock(), std::move(eventTopic));
    fsm->initialaize(configuration);
    return fsm;
}

std::shared_ptr<poolmanager::IPoolable> DefaultFSMFactory::createObject(const std::string& objectType,
                                                                        const std::optional<std::string>& info)
{
    // Null, not an exception, answers a foreign type, a missing info or an unknown event type.
    if (objectType != EVENT_OBJECT_TYPE || !info) return nullptr;
    if (*info != FSMEvent::BEFORE_STATE_CHANGE && *info != FSMEvent::AFTER_STATE_CHANGE) return nullptr;
    return std::make_shared<FSMEvent>(*info);
}

}  // namespace core::fsm
