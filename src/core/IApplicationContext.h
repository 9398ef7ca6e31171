#pragma once

#include "core/Realization.h"
#include "platform/base/QualifiedName.h"
#include "platform/events/EventDispatcher.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace core::modules {
class IModule;
class ModuleParameters;
}  // namespace core::modules

namespace core {

class IRealizationProvider;

// The service locator handed to every module and to the game. Sends
// "event.appContext.initialized" when the last module has started.
class IApplicationContext : public platform::events::EventDispatcher {
public:
    using ModulePtr = std::shared_ptr<modules::IModule>;
    using ParamsPtr = std::shared_ptr<modules::ModuleParameters>;

    virtual void initialize(ParamsPtr params) = 0;
    // True once the start has begun, not when it has finished.
    virtual bool isInitialized() const = 0;
    virtual void destroy() = 0;

    virtual ModulePtr getModule(const std::string& name) const = 0;
    virtual void addModule(ModulePtr module) = 0;
    virtual void reinitModule(ModulePtr module) = 0;

    virtual void setRealizationProvider(std::shared_ptr<IRealizationProvider> provider) = 0;
    // What a started module published under the key, else what the provider has under it.
    virtual std::any getRealizationByName(const std::string& key) const = 0;
    // The first registered module that serves the interface of that qualified name.
    virtual ModulePtr getModuleFor(const std::string& qualifiedName) const = 0;

    virtual ParamsPtr getInitParameters() const = 0;
    virtual std::vector<ModulePtr> getModulesInitializedWithErrors() const = 0;

    template <typename I>
    std::shared_ptr<I> getRealization() const
    {
        return realizationAs<I>(getRealizationByName(platform::base::qualifiedName<I>()));
    }
    template <typename I>
    ModulePtr getModuleFor() const
    {
        return getModuleFor(platform::base::qualifiedName<I>());
    }
};

}  // namespace core
