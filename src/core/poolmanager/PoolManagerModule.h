/*
 * Wraps the pool manager as an application module, whose lifetime runs from initialize to destroy.
 */
#pragma once

#include "core/modules/BaseModule.h"
#include "core/poolmanager/DefaultPoolManagerImplementation.h"

namespace core::poolmanager {

// Publishes IPoolManager; reports within initialize.
class PoolManagerModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "PoolManagerModule";
    // Built from the type itself, so the published name follows the interface when that is
    // renamed.
    static inline const std::string INTERFACE_POOLMANAGER = platform::base::qualifiedName<IPoolManager>();

    PoolManagerModule();

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    // Null before initialize and again after destroy.
    std::shared_ptr<DefaultPoolManagerImplementation> _poolManager;
};

}  // namespace core::poolmanager
