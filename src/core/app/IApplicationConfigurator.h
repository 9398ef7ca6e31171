#pragma once

#include "core/app/ApplicationMainLoopParameters.h"
#include "core/app/preloader/IApplicationPreloadManager.h"
#include "core/game/IGame.h"
#include "core/modules/IModule.h"
#include "core/modules/ModuleParameters.h"

#include <memory>
#include <vector>

namespace core {
class IApplicationContext;
class IRealizationProvider;
}  // namespace core

namespace core::app {

// Where the app is put together: modules, their parameters, the main loop's settings, the
// preloader and the game object.
class IApplicationConfigurator {
public:
    using ModuleList = std::vector<std::shared_ptr<modules::IModule>>;

    virtual ~IApplicationConfigurator() = default;

    // The list itself, in declaration order.
    virtual const ModuleList& getApplicationModules() const = 0;
    // The dictionary itself: the application writes into it.
    virtual std::shared_ptr<modules::ModuleParameters> getModulesParameteres() const = 0;
    virtual const ApplicationMainLoopParameters& getMainLoopParameters() const = 0;
    // A new manager at every call.
    virtual std::shared_ptr<preloader::IApplicationPreloadManager>
    getPreloadManager(std::shared_ptr<IApplicationContext> context) = 0;
    virtual std::shared_ptr<game::IGame> createGame(const modules::ModuleParameters& params) = 0;
    virtual std::shared_ptr<IRealizationProvider> getRealizationProvider() = 0;
};

}  // namespace core::app
