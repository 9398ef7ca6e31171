/*
 * Supplies the app's default set-up and a store of realizations looked up by name. The constructor
 * registers the configurator itself, initialize() resets modules, parameters and loop values, and
 * the application then reads these through the getters. Lookups and both add methods share one
 * map, so type names and string keys live in the same namespace.
 */
#include "core/app/ApplicationConfigurator.h"

#include "core/app/preloader/ApplicationPreloadManager.h"
#include "core/game/IGame.h"

namespace core::app {

ApplicationConfigurator::ApplicationConfigurator(ActionList actions) : _actions(std::move(actions))
{
    // Not owning: the configurator is its own resolver and must not keep itself alive.
    std::shared_ptr<IScreenResolutionResolver> self(std::shared_ptr<void>(), this);
    // Filed under the interface's qualified name, so only a lookup by that name finds it; clear()
    // removes this entry too and initialize() does not put it back.
    _realizations.put(platform::base::qualifiedName<IScreenResolutionResolver>(), makeRealization(self));
}

void ApplicationConfigurator::initialize()
{
    _modules.clear();
    _params = std::make_shared<modules::ModuleParameters>();
    _mainLoopParams = ApplicationMainLoopParameters();
}

std::shared_ptr<preloader::IApplicationPreloadManager>
ApplicationConfigurator::getPreloadManager(std::shared_ptr<IApplicationContext> context)
{
    // The list is copied, but the action objects in it are shared between managers.
    return std::make_shared<preloader::ApplicationPreloadManager>(std::move(context), _actions);
}

std::shared_ptr<game::IGame> ApplicationConfigurator::createGame(const modules::ModuleParameters&)
{
    return nullptr;
}

void ApplicationConfigurator::init(IApplicationContext&) {}

std::any ApplicationConfigurator::getRealizationByName(const std::string& name) const
{
    const std::any* found = _realizations.get(name);
    // An unknown name gives an empty std::any, so callers must test for a value before casting.
    return found ? *found : std::any();
}

void ApplicationConfigurator::addRealizationForType(const std::string& qualifiedTypeName, std::any object)
{
    _realizations.put(qualifiedTypeName, std::move(object));
}

void ApplicationConfigurator::addRealizationWithStringKey(const std::string& key, std::any object)
{
    _realizations.put(key, std::move(object));
}

void ApplicationConfigurator::clear()
{
    _realizations.clear();
}

}  // namespace core::app
