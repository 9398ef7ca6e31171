/*
 * Compares the name, version, dependencies and published interface of three service modules with
 * fixed expectations, without starting any of them.
 */
#include "core/eventbus/EventBusModule.h"
#include "core/fsm/FSMModule.h"
#include "core/poolmanager/PoolManagerModule.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceModules, CarryTheirNamesVersionsAndDependencies)
{
    // One row of expectations per module; dependencies are compared in order, so swapping two
    // names fails the test.
    struct Case {
        std::shared_ptr<core::modules::IModule> module;
        std::string name;
        std::string version;
        std::vector<std::string> dependencies;
        std::string interfaceName;
    };
    const std::vector<Case> cases{
        {std::make_shared<core::poolmanager::PoolManagerModule>(),
         "PoolManagerModule",
         "1.0.0",
         {},
         platform::base::qualifiedName<core::poolmanager::IPoolManager>()},
        {std::make_shared<core::eventbus::EventBusModule>(),
         "EventBusModule",
         "1.0.3",
         {"PoolManagerModule"},
         platform::base::qualifiedName<core::eventbus::IVelEventBus>()},
        {std::make_shared<core::fsm::FSMModule>(),
         "FSMModule",
         "1.0.0 stable",
         {"EventBusModule", "PoolManagerModule"},
         platform::base::qualifiedName<core::fsm::IFSMFactory>()},
    };
    for (const auto& c : cases) {
        auto info = c.module->getModuleInfo();
        EXPECT_EQ(info->getName(), c.name);
        EXPECT_EQ(info->getVersion(), c.version);
        EXPECT_EQ(info->getDependencies(), c.dependencies);
        // Each module must publish exactly this one interface.
        EXPECT_EQ(c.module->getInterfaces(), std::vector<std::string>{c.interfaceName});
    }
    // The rows above build their expected interface names with qualifiedName itself, so this
    // literal is what fixes the actual spelling, namespaces included.
    EXPECT_EQ(platform::base::qualifiedName<core::fsm::IFSMFactory>(), "core::fsm::IFSMFactory");
}

}  // namespace
