/*
 * Runs the modules from registration through a one-by-one start to teardown. addModule feeds both
 * the module map and the dependency solver; startInitialization checks for absent dependencies,
 * solves the order and starts the first module. From there the modules' own reports drive the
 * sequence: onModuleInitialized publishes what the module serves, then starts the next one or
 * announces the context as initialized. reinitModule runs one module again through a separate
 * handler that leaves the sequence index alone.
 */
#include "core/modules/DefaultModuleRegistrator.h"

#include "core/modules/events/ApplicationContextEvent.h"
#include "core/modules/exceptions/DuplicateModuleError.h"
#include "core/modules/exceptions/MissedModulesError.h"
#include "core/modules/exceptions/WrongStateError.h"
#include "platform/base/Trace.h"
#include "platform/base/TypeName.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace core::modules {

using events::ApplicationContextEvent;
using events::ModuleEvent;
using platform::base::traceLine;

namespace {

int64_t now()
{
    return platform::runtime::Scheduler::current().now();
}

}  // namespace

DefaultModuleRegistrator::~DefaultModuleRegistrator()
{
    // Modules are shared and can outlive this object, while their listeners were registered with
    // its address.
    for (const auto& module : modulesInRegistrationOrder()) stopListening(*module);
}

bool DefaultModuleRegistrator::addModule(ModulePtr module)
{
    if (_isInitializaionStarted)
        throw exceptions::WrongStateError("All modules already initialized. Adding new modules doesn't allowed");
    if (!module || !module->getModuleInfo()) return false;
    auto info = module->getModuleInfo();
    const std::string& name = info->getName();
    // Tested before the map, the solver or the state is touched, so a rejected duplicate leaves
    // the first module as it was.
    if (_knownModules.get(name)) throw exceptions::DuplicateModuleError("Duplication of the module " + name);

    _knownModules.put(name, module);
    _solver.addModuleDependency(name, info->getDependencies());
    info->getModuleState().setState(ModuleState::STATE_REGISTRED);
    listen(*module, &DefaultModuleRegistrator::onModuleInitialized);
    return true;
}

IModuleRegistrator::ModulePtr DefaultModuleRegistrator::getModule(const std::string& name) const
{
    auto* module = _knownModules.get(name);
    return module ? *module : nullptr;
}

IModuleRegistrator::ModulePtr DefaultModuleRegistrator::getModuleFor(const std::string& qualifiedName) const
{
    // Asks the modules themselves rather than the published map; the first registered one that
    // answers wins.
    for (const auto& module : modulesInRegistrationOrder())
        if (module->getRealization(qualifiedName).has_value()) return module;
    return nullptr;
}

void DefaultModuleRegistrator::startInitialization(IApplicationContext& context,
                                                   std::shared_ptr<ModuleParameters> params)
{
    if (_isInitializaionStarted)
        throw exceptions::WrongStateError("All modules already initialized. Twice initialization doesn't awailable");
    // Set before the checks below can throw, so after a failed start addModule and a second start
    // are refused too.
    _isInitializaionStarted = true;
    _ctx = &context;
    _params = std::move(params);

    // Has to come before solve(): a dependency nobody registered would never become a leaf, and
    // the modules waiting for it would be reported as a cycle.
    checkMissedModules();
    _solvedModules = _solver.solve();
    _idxProcessedModule = 0;
    if (_solvedModules.empty()) {
        // Nothing to wait for: report the start done rather than never.
        traceLine("All modules already initialized");
        ApplicationContextEvent done(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED);
        dispatchEvent(done);
        return;
    }
    startModule(_solvedModules.front());
}

void DefaultModuleRegistrator::checkMissedModules() const
{
    // Gathers each absent name once before throwing. When two modules both need the absent X and
    // Y, the message reads "Missed 2 modules (X,Y)".
    std::vector<std::string> missed;
    for (const auto& module : modulesInRegistrationOrder()) {
        auto info = module->getModuleInfo();
        traceLine("Module=" + platform::base::objectText(*module) + "  name=" + info->getName());
        for (const auto& dependency : info->getDependencies())
            if (!_knownModules.get(dependency) && std::find(missed.begin(), missed.end(), dependency) == missed.end())
                missed.push_back(dependency);
    }
    if (missed.empty()) return;
    std::string names;
    for (size_t i = 0; i < missed.size(); ++i) names += (i ? "," : "") + missed[i];
    throw exceptions::MissedModulesError("Missed " + std::to_string(missed.size()) + " modules (" + names + ")");
}

void DefaultModuleRegistrator::startModule(const std::string& name)
{
    ModulePtr module = getModule(name);  // kept alive through its own initialize
    auto info = module->getModuleInfo();
    // Set before initialize, which may report from inside itself; set afterwards, it would
    // overwrite the final state.
    info->getModuleState().setState(ModuleState::STATE_INITIALIZING);
    _time = now();
    traceLine("Start initialization of " + name + " module. Version=" + info->getVersion());
    module->initialize(*_ctx, _params);
}

std::string DefaultModuleRegistrator::acceptReport(IModule& module, bool withErrors, const std::string& verb)
{
    auto info = module.getModuleInfo();
    info->getModuleState().setState(withErrors ? ModuleState::STATE_INITIALIZED_WITH_ERRORS
                                               : ModuleState::STATE_INITIALIZED);
    // Done after a start with errors too, so such a module still publishes what it can serve. An
    // empty realization gets no entry.
    for (const auto& name : module.getInterfaces()) {
        auto realization = module.getRealization(name);
        if (realization.has_value()) _realizations.put(name, std::move(realization));
    }
    traceLine("Module " + info->getName() + " " + verb + (withErrors ? " with errors" : ".") +
              ". Time = " + std::to_string(now() - _time) + " msc");
    return info->getName();
}

void DefaultModuleRegistrator::onModuleInitialized(ModuleEvent& event)
{
    IModule& module = *event.module();
    // A later reinitialization sends the same event types; with this handler still attached, it
    // would advance the start sequence again.
    stopListening(module, &DefaultModuleRegistrator::onModuleInitialized);
    acceptReport(module, event.type() == ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS, "initialized");

    // Advanced before startModule, because a module that reports at once re-enters this handler.
    // With three modules, the first report makes the index 1 and starts the second; the third
    // makes it 3, equal to the size, and ends the start.
    ++_idxProcessedModule;
    if (_idxProcessedModule < static_cast<int>(_solvedModules.size())) {
        startModule(_solvedModules[_idxProcessedModule]);
        return;
    }
    traceLine("All modules already initialized");
    ApplicationContextEvent done(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED);
    dispatchEvent(done);
}

void DefaultModuleRegistrator::reinitModule(ModulePtr module)
{
    // startInitialization sets _ctx, so null means that no start has been attempted.
    if (!_ctx) throw exceptions::WrongStateError("A module can be reinitialized only after the start");
    // Attached before initialize, since the report can come from inside it.
    listen(*module, &DefaultModuleRegistrator::onModuleReinitialized);
    _time = now();
    module->initialize(*_ctx, _params);
}

void DefaultModuleRegistrator::onModuleReinitialized(ModuleEvent& event)
{
    IModule& module = *event.module();
    stopListening(module, &DefaultModuleRegistrator::onModuleReinitialized);
    auto name =
        acceptReport(module, event.type() == ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS, "reinitialized");
    // The handler has only a reference to the module, so the shared pointer for the event is
    // looked up by name.
    ApplicationContextEvent done(ApplicationContextEvent::EVENT_MODULE_REINITIALIZED, getModule(name));
    dispatchEvent(done);
}

void DefaultModuleRegistrator::listen(IModule& module, Handler handler)
{
    module.addEventListener(ModuleEvent::EVENT_MODULE_INITIALIZED, this, handler);
    module.addEventListener(ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS, this, handler);
}

void DefaultModuleRegistrator::stopListening(IModule& module, Handler handler)
{
    module.removeEventListener(ModuleEvent::EVENT_MODULE_INITIALIZED, this, handler);
    module.removeEventListener(ModuleEvent::EVENT_MODULE_INITIALIZED_WITH_ERRORS, this, handler);
}

// For teardown, when either handler may still be attached.
void DefaultModuleRegistrator::stopListening(IModule& module)
{
    stopListening(module, &DefaultModuleRegistrator::onModuleInitialized);
    stopListening(module, &DefaultModuleRegistrator::onModuleReinitialized);
}

void DefaultModuleRegistrator::destroy()
{
    std::vector<ModulePtr> order;
    // The solved order is empty when the start never got past solve(); registration order then
    // stands in for it.
    if (!_solvedModules.empty()) {
        for (const auto& name : _solvedModules)
            if (auto module = getModule(name)) order.push_back(module);
    } else {
        order = modulesInRegistrationOrder();
    }
    std::reverse(order.begin(), order.end());
    for (const auto& module : order) {
        // Silenced first, so that an event sent during destroy cannot start another module.
        stopListening(*module);
        module->destroy();
        module->getModuleInfo()->getModuleState().setState(ModuleState::STATE_UNREGISTRED);
    }
    _knownModules.clear();
    _realizations.clear();
}

std::any DefaultModuleRegistrator::getRealization(const std::string& name) const
{
    // A name gets its entry when its module reports, so during the start only the services of
    // modules that have already reported are found here.
    auto* realization = _realizations.get(name);
    return realization ? *realization : std::any();
}

std::vector<IModuleRegistrator::ModulePtr> DefaultModuleRegistrator::getModulesInitializedWithErrors() const
{
    std::vector<ModulePtr> result;
    for (const auto& module : modulesInRegistrationOrder())
        if (module->getModuleInfo()->getModuleState().getState() == ModuleState::STATE_INITIALIZED_WITH_ERRORS)
            result.push_back(module);
    return result;
}

std::vector<IModuleRegistrator::ModulePtr> DefaultModuleRegistrator::modulesInRegistrationOrder() const
{
    std::vector<ModulePtr> modules;
    // Builds a new list at each call; its shared pointers keep the modules alive while the caller
    // uses it.
    for (int i = 0; i < _knownModules.getKeysCount(); ++i)
        modules.push_back(*_knownModules.get(_knownModules.getKeyAt(i)));
    return modules;
}

}  // namespace core::modules
