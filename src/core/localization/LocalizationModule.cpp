/*
 * Turns the loading of the localized texts into the start of a module. initialize reads two text
 * parameters, builds the manager, listens to it and sets it going; the manager's COMPLETE or ERROR
 * event then becomes the module's own report, which lets the registrator go on.
 */
#include "core/localization/LocalizationModule.h"

#include "core/Realization.h"
#include "core/localization/LocalizationError.h"
#include "core/localization/LocalizationModuleInfo.h"
#include "platform/net/UrlLoaderEvents.h"

namespace core::localization {

using platform::events::Event;

namespace {

// Null params, an absent key and a value of another type all give an empty string, the same as a
// stored empty text.
std::string textParameter(const modules::ModuleParameters* params, const std::string& key)
{
    const auto* value = params ? params->get<std::string>(key) : nullptr;
    return value ? *value : std::string();
}

}  // namespace

LocalizationModule::LocalizationModule()
{
    _interfaces.push_back(INTERFACE_ILOCALIZATION_MANAGER);
    _info = std::make_shared<LocalizationModuleInfo>();
}

void LocalizationModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    // Both parameters are checked before any member changes, so a throw from here creates no
    // manager.
    const std::string baseUrl = textParameter(params.get(), PARAM_BASE_URL);
    if (baseUrl.empty()) throw LocalizationError(NO_BASE_URL);
    const std::string locale = textParameter(params.get(), PARAM_LOCALE);
    if (locale.empty()) throw LocalizationError(NO_LOCALE);
    _localizationManager = std::make_shared<LocalizationManager>(&context, baseUrl, locale);
    BaseModule::initialize(context, params);
    // The listeners go on before init(), so a result reported from inside that call is not lost.
    _localizationManager->addEventListener(Event::COMPLETE, this, &LocalizationModule::onManagerComplete);
    _localizationManager->addEventListener(Event::ERROR, this, &LocalizationModule::onManagerError);
    _localizationManager->init();
}

std::any LocalizationModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName != INTERFACE_ILOCALIZATION_MANAGER) return {};
    return makeRealization<ILocalizationManager>(_localizationManager);
}

void LocalizationModule::destroy()
{
    BaseModule::destroy();
    // Null when initialize never got as far as making the manager, and on a second destroy.
    if (!_localizationManager) return;
    _localizationManager->removeEventListener(Event::COMPLETE, this, &LocalizationModule::onManagerComplete);
    _localizationManager->removeEventListener(Event::ERROR, this, &LocalizationModule::onManagerError);
    _localizationManager->destroy();
    _localizationManager.reset();
}

void LocalizationModule::onManagerComplete(Event&)
{
    // The registrator's handler runs inside this call and may start the next module before it
    // returns.
    handleModuleInitialization();
}

// Without the English texts no screen can say anything: the start goes on to its end, where the
// shell reports a module started with errors rather than wait for ever.
void LocalizationModule::onManagerError(Event& event)
{
    const auto* error = event.data<platform::net::ErrorData>();
    handleModuleInitializationWithErrors(error ? error->text : LocalizationManager::FILE_ERROR);
}

}  // namespace core::localization
