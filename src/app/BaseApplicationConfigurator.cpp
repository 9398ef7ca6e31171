#include "app/BaseApplicationConfigurator.h"

#include "core/animation/AnimationModule.h"
#include "core/assets/AssetsModule.h"
#include "core/crypto/EncryptionModule.h"
#include "core/eventbus/EventBusModule.h"
#include "core/fsm/FSMModule.h"
#include "core/localization/LocalizationModule.h"
#include "core/panels/panelManager/PanelManagerModule.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "core/sounds/SoundModule.h"
#include "core/storage/StorageModule.h"
#include "core/ui/guiSystem/GuiModule.h"
#include "game/Game.h"
#include "trellan/AnalyticModule.h"
#include "ui/guimanager/GUIManager.h"

namespace app {

BaseApplicationConfigurator::BaseApplicationConfigurator(ActionList actions)
    : ApplicationConfigurator(std::move(actions))
{}

std::shared_ptr<core::modules::IModule> BaseApplicationConfigurator::createStorageModule()
{
    return std::make_shared<core::storage::StorageModule>();
}

std::shared_ptr<core::modules::IModule> BaseApplicationConfigurator::createAnalyticModule()
{
    return std::make_shared<trellan::AnalyticModule>();
}

void BaseApplicationConfigurator::initialize()
{
    ApplicationConfigurator::initialize();
    _modules.push_back(std::make_shared<core::animation::AnimationModule>());
    _modules.push_back(std::make_shared<core::assets::AssetsModule>());
    _modules.push_back(std::make_shared<core::eventbus::EventBusModule>());
    _modules.push_back(std::make_shared<core::fsm::FSMModule>());
    _modules.push_back(std::make_shared<core::ui::guiSystem::GuiModule>());
    _modules.push_back(std::make_shared<core::localization::LocalizationModule>());
    _modules.push_back(std::make_shared<core::panels::panelManager::PanelManagerModule>());
    _modules.push_back(std::make_shared<core::poolmanager::PoolManagerModule>());
    _modules.push_back(std::make_shared<core::sounds::SoundModule>());
    _modules.push_back(std::make_shared<core::crypto::EncryptionModule>());
    _modules.push_back(createStorageModule());
    _modules.push_back(createAnalyticModule());

    _params->set(core::eventbus::EventBusModule::PARAM_USE_POOLMANAGER, true);
    _params->set(core::localization::LocalizationModule::PARAM_BASE_URL, getBaseLocation());
    _params->set(PARAM_DEFAULT_LOCALE, LOCALE);
    _params->set(core::localization::LocalizationModule::PARAM_LOCALE, LOCALE);
    _params->set(core::storage::StorageModule::PARAM_STORE_NAME, STORE_NAME);
}

std::shared_ptr<core::game::IGame>
BaseApplicationConfigurator::createGame(const core::modules::ModuleParameters& params)
{
    return std::make_shared<game::Game>(params, [](std::shared_ptr<core::IApplicationContext> context,
                                                   game::gameplay::controller::IGameplayController& gameplay) {
        return std::make_shared<ui::guimanager::GUIManager>(std::move(context), gameplay);
    });
}

}  // namespace app
