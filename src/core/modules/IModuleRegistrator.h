#pragma once

#include "core/IApplicationContext.h"
#include "core/modules/IModule.h"
#include "core/modules/ModuleParameters.h"
#include "platform/events/EventDispatcher.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace core::modules {

// Checks the modules, starts them in dependency order and keeps what they publish.
class IModuleRegistrator : public platform::events::EventDispatcher {
public:
    using ModulePtr = std::shared_ptr<IModule>;

    virtual bool addModule(ModulePtr module) = 0;
    virtual ModulePtr getModule(const std::string& name) const = 0;
    virtual ModulePtr getModuleFor(const std::string& qualifiedName) const = 0;
    virtual void reinitModule(ModulePtr module) = 0;
    virtual void startInitialization(IApplicationContext& context, std::shared_ptr<ModuleParameters> params) = 0;
    virtual bool isInitializationStarted() const = 0;
    virtual void destroy() = 0;
    // What a started module published, with no fallback.
    virtual std::any getRealization(const std::string& name) const = 0;
    virtual std::vector<ModulePtr> getModulesInitializedWithErrors() const = 0;
};

}  // namespace core::modules
