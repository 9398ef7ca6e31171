#pragma once

#include "core/IRealizationProvider.h"
#include "core/app/IApplicationConfigurator.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"
#include "utils/SimpleMap.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace core::app {

// The framework's configurator and the context's fallback realization provider. Built in two
// steps: the constructor keeps the actions and registers the configurator as the resolution
// resolver; initialize() (called once by whoever builds it) runs the most derived set-up.
// Realizations keep their insertion order; storing under a present key replaces in place.
class ApplicationConfigurator : public IApplicationConfigurator,
                                public IScreenResolutionResolver,
                                public IRealizationProvider,
                                public std::enable_shared_from_this<ApplicationConfigurator> {
public:
    using ActionList = std::vector<std::shared_ptr<preloader::IApplicationPreloaderAction>>;

    explicit ApplicationConfigurator(ActionList actions = {});

    // The set-up: a new module list, a new parameter dictionary, default main-loop values.
    virtual void initialize();

    const ModuleList& getApplicationModules() const override { return _modules; }
    std::shared_ptr<modules::ModuleParameters> getModulesParameteres() const override { return _params; }
    const ApplicationMainLoopParameters& getMainLoopParameters() const override { return _mainLoopParams; }
    std::shared_ptr<preloader::IApplicationPreloadManager>
    getPreloadManager(std::shared_ptr<IApplicationContext> context) override;
    std::shared_ptr<game::IGame> createGame(const modules::ModuleParameters& params) override;
    std::shared_ptr<IRealizationProvider> getRealizationProvider() override { return shared_from_this(); }
    const ActionList& actions() const { return _actions; }

    void init(IApplicationContext& context) override;
    std::any getRealizationByName(const std::string& name) const override;
    void addRealizationForType(const std::string& qualifiedTypeName, std::any object) override;
    void addRealizationWithStringKey(const std::string& key, std::any object);
    void clear() override;
    const utils::SimpleMap<std::any>& realizations() const { return _realizations; }

    void setStage(platform::runtime::Stage* stage) override { _stage = stage; }
    int getAssetsSubFolderIndexForTextures() override { return 1; }
    double getTextureScaleX() override { return 1; }
    double getTextureScaleY() override { return 1; }

protected:
    ActionList _actions;
    utils::SimpleMap<std::any> _realizations;
    ModuleList _modules;
    std::shared_ptr<modules::ModuleParameters> _params;
    ApplicationMainLoopParameters _mainLoopParams;
    platform::runtime::Stage* _stage = nullptr;
};

}  // namespace core::app
