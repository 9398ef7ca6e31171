#pragma once

#include "core/modules/IModuleRegistrator.h"
#include "core/modules/ModuleDependencySolver.h"
#include "core/modules/events/ModuleEvent.h"
#include "utils/SimpleMap.h"

#include <cstdint>

namespace core::modules {

// Starts one module at a time: the next starts from inside the report of the one before, so
// with modules that report at once the whole start runs inside startInitialization.
class DefaultModuleRegistrator : public IModuleRegistrator {
public:
    DefaultModuleRegistrator() = default;
    ~DefaultModuleRegistrator() override;

    bool addModule(ModulePtr module) override;
    ModulePtr getModule(const std::string& name) const override;
    ModulePtr getModuleFor(const std::string& qualifiedName) const override;
    void reinitModule(ModulePtr module) override;
    void startInitialization(IApplicationContext& context, std::shared_ptr<ModuleParameters> params) override;
    bool isInitializationStarted() const override { return _isInitializaionStarted; }
    // Destroys the modules in reverse start order, so none outlives what it uses.
    void destroy() override;
    std::any getRealization(const std::string& name) const override;
    std::vector<ModulePtr> getModulesInitializedWithErrors() const override;

private:
    void checkMissedModules() const;
    void startModule(const std::string& name);
    void onModuleInitialized(events::ModuleEvent& event);
    void onModuleReinitialized(events::ModuleEvent& event);
    // Sets the state, publishes the services and traces the time; returns the module's name.
    std::string acceptReport(IModule& module, bool withErrors, const std::string& verb);
    using Handler = void (DefaultModuleRegistrator::*)(events::ModuleEvent&);
    void listen(IModule& module, Handler handler);
    void stopListening(IModule& module, Handler handler);
    void stopListening(IModule& module);
    std::vector<ModulePtr> modulesInRegistrationOrder() const;

    int64_t _time = 0;
    std::vector<std::string> _solvedModules;
    int _idxProcessedModule = 0;
    utils::SimpleMap<ModulePtr> _knownModules;
    ModuleDependencySolver _solver;
    utils::SimpleMap<std::any> _realizations;
    bool _isInitializaionStarted = false;
    IApplicationContext* _ctx = nullptr;
    std::shared_ptr<ModuleParameters> _params;
};

}  // namespace core::modules
