/*
 * Holds the registrator, the fallback provider and the start parameters behind the service locator
 * interface. Its own state is small: whether the start has begun and which modules exist is asked
 * of the registrator each time.
 */
#pragma once

#include "core/IApplicationContext.h"
#include "core/IRealizationProvider.h"
#include "core/modules/IModuleRegistrator.h"
#include "core/modules/events/ApplicationContextEvent.h"

#include <memory>

namespace core {

// Build it, set the provider, add the modules, listen for "event.appContext.initialized", then
// call initialize: modules that report at once finish inside that call.
class ApplicationContext : public IApplicationContext {
public:
    ApplicationContext();
    ~ApplicationContext() override;

    void initialize(ParamsPtr params) override;
    bool isInitialized() const override;
    void destroy() override;

    ModulePtr getModule(const std::string& name) const override;
    void addModule(ModulePtr module) override;
    void reinitModule(ModulePtr module) override;

    void setRealizationProvider(std::shared_ptr<IRealizationProvider> provider) override;
    std::any getRealizationByName(const std::string& key) const override;
    using IApplicationContext::getModuleFor;
    // The using line above keeps the interface's template getModuleFor<I>() visible; this override
    // would otherwise hide it.
    ModulePtr getModuleFor(const std::string& qualifiedName) const override;

    ParamsPtr getInitParameters() const override { return _params; }
    std::vector<ModulePtr> getModulesInitializedWithErrors() const override;

private:
    void onRegistratorEvent(modules::events::ApplicationContextEvent& event);

    // Created in the constructor and never replaced, so it is used without a null test.
    std::unique_ptr<modules::IModuleRegistrator> _registrator;
    // May stay null; then only started modules supply services.
    std::shared_ptr<IRealizationProvider> _realizations;
    // Null until initialize is called.
    ParamsPtr _params;
};

}  // namespace core
