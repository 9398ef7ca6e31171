/*
 * Puts a single front on two sources of services: the module registrator, which owns the module
 * life cycle, and an optional provider used as a fallback. Module calls go straight to the
 * registrator, and its two life cycle events are sent on to the context's own listeners.
 */
#include "core/ApplicationContext.h"

#include "core/modules/DefaultModuleRegistrator.h"

namespace core {

using modules::events::ApplicationContextEvent;

ApplicationContext::ApplicationContext() : _registrator(std::make_unique<modules::DefaultModuleRegistrator>())
{
    // The listeners need no removal: the context is the registrator's only owner, so the
    // registrator does not outlive it.
    _registrator->addEventListener(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, this,
                                   &ApplicationContext::onRegistratorEvent);
    _registrator->addEventListener(ApplicationContextEvent::EVENT_MODULE_REINITIALIZED, this,
                                   &ApplicationContext::onRegistratorEvent);
}

ApplicationContext::~ApplicationContext() = default;

void ApplicationContext::onRegistratorEvent(ApplicationContextEvent& event)
{
    // The received event belongs to the registrator's dispatch, so a new one with the same type
    // and data is sent from the context.
    ApplicationContextEvent copy(event.type(), event.data());
    dispatchEvent(copy);
}

void ApplicationContext::initialize(ParamsPtr params)
{
    // Stored before the start, so that a module can already read getInitParameters while it is
    // being started.
    _params = params;
    _registrator->startInitialization(*this, std::move(params));
}

bool ApplicationContext::isInitialized() const
{
    return _registrator->isInitializationStarted();
}

void ApplicationContext::destroy()
{
    _registrator->destroy();
}

IApplicationContext::ModulePtr ApplicationContext::getModule(const std::string& name) const
{
    return _registrator->getModule(name);
}

void ApplicationContext::addModule(ModulePtr module)
{
    _registrator->addModule(std::move(module));
}

void ApplicationContext::reinitModule(ModulePtr module)
{
    _registrator->reinitModule(std::move(module));
}

void ApplicationContext::setRealizationProvider(std::shared_ptr<IRealizationProvider> provider)
{
    _realizations = std::move(provider);
}

std::any ApplicationContext::getRealizationByName(const std::string& key) const
{
    auto published = _registrator->getRealization(key);
    // A published service wins over the provider's entry under the same key. With no provider the
    // empty result is returned, which realizationAs turns into null.
    if (published.has_value() || !_realizations) return published;
    return _realizations->getRealizationByName(key);
}

IApplicationContext::ModulePtr ApplicationContext::getModuleFor(const std::string& qualifiedName) const
{
    return _registrator->getModuleFor(qualifiedName);
}

std::vector<IApplicationContext::ModulePtr> ApplicationContext::getModulesInitializedWithErrors() const
{
    return _registrator->getModulesInitializedWithErrors();
}

}  // namespace core
