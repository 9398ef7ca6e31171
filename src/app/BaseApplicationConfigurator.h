#pragma once

#include "core/app/ApplicationConfigurator.h"

#include <memory>
#include <string>

namespace app {

// The game's configurator: the twelve modules in declaration order, their five parameters and
// the game object. Call initialize() once after construction.
class BaseApplicationConfigurator : public core::app::ApplicationConfigurator {
public:
    static inline const std::string PARAM_DEFAULT_LOCALE = "param.LocalizationModule.DefaultLocale";
    static inline const std::string LOCALE = "en-EN";
    static inline const std::string STORE_NAME = "velmora.tavvix";

    explicit BaseApplicationConfigurator(ActionList actions = {});

    void initialize() override;
    std::shared_ptr<core::game::IGame> createGame(const core::modules::ModuleParameters& params) override;

protected:
    virtual std::string getBaseLocation() const { return "assetsPlatformSpecific/"; }
    // The modules that differ between the program and its tests.
    virtual std::shared_ptr<core::modules::IModule> createStorageModule();
    virtual std::shared_ptr<core::modules::IModule> createAnalyticModule();
};

}  // namespace app
