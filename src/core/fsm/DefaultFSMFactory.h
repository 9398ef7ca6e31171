#pragma once

#include "core/eventbus/IVelEventBus.h"
#include "core/fsm/IFSMFactory.h"
#include "core/fsm/events/FSMEvent.h"
#include "core/poolmanager/IObjectFactory.h"
#include "core/poolmanager/IPoolManager.h"

namespace core::fsm {

// Makes the machines and, as the object factory of their two event pools, their events.
class DefaultFSMFactory : public IFSMFactory, public poolmanager::IObjectFactory {
public:
    static inline const std::string EVENT_OBJECT_TYPE = platform::base::qualifiedName<events::FSMEvent>();

    // Registers the pools of both event types, 20 initial and 2 more at a time.
    static std::shared_ptr<DefaultFSMFactory> create(const std::shared_ptr<eventbus::IVelEventBus>& eventBus,
                                                     const std::shared_ptr<poolmanager::IPoolManager>& poolManager);

    std::shared_ptr<IFSM> createFSM(const std::string& name, const IFSMConfiguration& configuration,
                                    std::optional<std::string> eventTopic = std::nullopt) override;
    std::shared_ptr<poolmanager::IPoolable> createObject(const std::string& objectType,
                                                         const std::optional<std::string>& info) override;

private:
    DefaultFSMFactory(const std::shared_ptr<eventbus::IVelEventBus>& eventBus,
                      const std::shared_ptr<poolmanager::IPoolManager>& poolManager);

    // Held weakly: the pools keep this factory and the bus keeps the pool manager.
    std::weak_ptr<eventbus::IVelEventBus> _eventBus;
    std::weak_ptr<poolmanager::IPoolManager> _poolManager;
};

}  // namespace core::fsm
