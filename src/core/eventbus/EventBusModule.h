/*
 * Declares the module that holds the event bus, along with the names of its interface and its
 * pooling switch.
 */
#pragma once

#include "core/eventbus/IVelEventBus.h"
#include "core/modules/BaseModule.h"

namespace core::eventbus {

// Enough for the shared pointer below, and spares includers the bus's own headers.
class EventBusProxy;

// Publishes IVelEventBus; reports within initialize.
class EventBusModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "EventBusModule";
    static inline const std::string PARAM_USE_POOLMANAGER = "param.EventBusModule.usePoolManager";
    static inline const std::string INTERFACE_IVELEVENTBUS = platform::base::qualifiedName<IVelEventBus>();

    EventBusModule();

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;

private:
    // Null until initialize has run.
    std::shared_ptr<EventBusProxy> _busImplementation;
};

}  // namespace core::eventbus
