/*
 * Declares the game's modules and their parameters, then makes the game once its texts and layouts
 * have passed a check. initialize() fills _modules and _params; createGame() later receives
 * parameters that carry the application context and looks up the localization manager, file
 * manager and GUI builder through it. Texts or layouts that fail the check throw before a Game
 * exists. The Game is given a function that builds the GUIManager and, when this fails, clears
 * away the screens already opened.
 */
#include "app/BaseApplicationConfigurator.h"

#include "app/GameLayouts.h"
#include "core/IApplicationContext.h"
#include "core/app/Application.h"
#include "core/app/IApplicationView.h"
#include "core/assets/fileManager/IFileManager.h"

#include "app/ScreenClasses.h"
#include "core/animation/AnimationModule.h"
#include "core/assets/AssetsModule.h"
#include "core/crypto/EncryptionModule.h"
#include "core/eventbus/EventBusModule.h"
#include "core/fsm/FSMModule.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationModule.h"
#include "core/panels/IPanel.h"
#include "core/panels/panelManager/IPanelManager.h"
#include "core/panels/panelManager/PanelManagerModule.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "core/sounds/SoundModule.h"
#include "core/storage/StorageModule.h"
#include "core/ui/guiSystem/GuiModule.h"
#include "core/ui/guiSystem/IGuiBuilder.h"
#include "game/Game.h"
#include "platform/display/DisplayObject.h"
#include "setting/TextConstants.h"
#include "trellan/AnalyticModule.h"
#include "ui/guimanager/GUIManager.h"

namespace app {

namespace {

// Texts every start shows: the intro's and the game screen's.
const std::vector<std::string>& shownTextKeys()
{
    using setting::TextConstants;
    // The first key is the one checkTexts() quotes in its error message. The list must not be
    // empty, since front() is taken from it.
    static const std::vector<std::string> keys = {TextConstants::INTRO_TITLE, TextConstants::INTRO_DESCRIPTION,
                                                  TextConstants::EASY,        TextConstants::MEDIUM,
                                                  TextConstants::HARD,        TextConstants::PLAY_SOLO,
                                                  TextConstants::CONTINUE,    TextConstants::EXCHANGE,
                                                  TextConstants::SUBMIT,      TextConstants::RECALL,
                                                  TextConstants::WORD_LIST,   TextConstants::YOUR_SCORE,
                                                  TextConstants::USER_NAME,   TextConstants::YES,
                                                  TextConstants::NO,          TextConstants::OK,
                                                  TextConstants::OPTIONS};
    return keys;
}

// A locale file that loads but holds none of the game's texts would start a game of blank
// screens.
void checkTexts(core::IApplicationContext& context)
{
    const auto texts = context.getRealization<core::localization::ILocalizationManager>();
    if (!texts) throw std::runtime_error("The game's texts cannot be checked: no localization manager");
    // One non-empty text is enough to pass, so a locale file with a few gaps does not stop the
    // start. A key with no text, or an empty one, just moves the search on to the next.
    for (const auto& key : shownTextKeys())
        if (const auto text = texts->getString(key); text && !text->empty()) return;
    std::string files = "the locale files";
    // The cast serves only the message: a manager of another class leaves the general words "the
    // locale files". When the current language is the default locale one path is named, otherwise
    // both are, joined by " and ".
    if (const auto* manager = dynamic_cast<core::localization::LocalizationManager*>(texts.get())) {
        using core::localization::LocalizationManager;
        files = manager->localeFilePath(manager->currentLanguage());
        if (manager->currentLanguage() != LocalizationManager::DEFAULT_LOCALE)
            files += " and " + manager->localeFilePath(LocalizationManager::DEFAULT_LOCALE);
    }
    throw std::runtime_error("The texts " + files + " hold none of the game's texts (no '" + shownTextKeys().front() +
                             "' and the like)");
}

// Before any screen opens, so that damaged texts or layouts stop the start instead of a screen.
void checkTextsAndLayouts(const core::modules::ModuleParameters& params)
{
    const auto* context =
        params.get<std::shared_ptr<core::IApplicationContext>>(core::app::Application::GAME_PARAM_APPCONTEXT);
    if (!context || !*context) return;  // the game refuses parameters without a context
    checkTexts(**context);
    const auto files = (*context)->getRealization<core::assets::fileManager::IFileManager>();
    const auto builder = (*context)->getRealization<core::ui::guiSystem::IGuiBuilder>();
    // Without either of the two no layout can be read or built, so the start fails here instead of
    // going on unchecked.
    if (!files || !builder) throw std::runtime_error("The layouts cannot be checked: no file manager or builder");
    const auto& view = core::app::Application::view();
    // With no view the layouts are built at scale 1. That is enough, since names, kinds and
    // parents are compared and sizes are not.
    GameLayouts::checkAll(*files, *builder, view ? view->scaleFactor() : 1);
}

// The screens a failed screen flow opened read the gameplay controller, which goes with the
// game that is not made: they leave the display list, disposed, while it still exists.
void disposeOpenScreens(core::IApplicationContext& context)
{
    const auto panels = context.getRealization<core::panels::panelManager::IPanelManager>();
    if (!panels) return;
    // Goes by the names in ScreenClasses, so a screen missing from that table would stay on the
    // display list. The cast passes over a null panel and one that is not a display object.
    for (const auto& [name, screenClass] : ScreenClasses::all())
        for (const auto& panel : panels->getPanel(name))
            if (auto* screen = dynamic_cast<platform::display::DisplayObject*>(panel.get()))
                screen->removeFromParent(true);
}

}  // namespace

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
    // The base class sets itself up first and the modules are then appended in the order written
    // here. A second call would append them all again.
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
    // This call and the next are virtual. They are made here and not in the constructor, where an
    // override in a derived class would not yet be reached.
    _modules.push_back(createStorageModule());
    _modules.push_back(createAnalyticModule());

    _params->set(core::eventbus::EventBusModule::PARAM_USE_POOLMANAGER, true);
    _params->set(core::localization::LocalizationModule::PARAM_BASE_URL, getBaseLocation());
    // The default locale and the starting locale are separate parameters that both get "en-EN";
    // changing LOCALE changes the two together.
    _params->set(PARAM_DEFAULT_LOCALE, LOCALE);
    _params->set(core::localization::LocalizationModule::PARAM_LOCALE, LOCALE);
    _params->set(core::storage::StorageModule::PARAM_STORE_NAME, STORE_NAME);
}

std::shared_ptr<core::game::IGame>
BaseApplicationConfigurator::createGame(const core::modules::ModuleParameters& params)
{
    // Comes first, so that a throw leaves neither a Game nor an open screen to undo.
    checkTextsAndLayouts(params);
    return std::make_shared<game::Game>(params, [](std::shared_ptr<core::IApplicationContext> context,
                                                   game::gameplay::controller::IGameplayController& gameplay) {
        // When the GUIManager constructor throws, its destructor does not run, so nothing else
        // here would take down the screens it had opened. The handler catches exceptions of every
        // type, and the bare throw passes the same one on, so the caller still sees the first
        // cause.
        try {
            return std::make_shared<ui::guimanager::GUIManager>(context, gameplay);
        } catch (...) {
            disposeOpenScreens(*context);
            throw;
        }
    });
}

}  // namespace app
