/*
 * Creates the sound manager with the application context and hands it out under the ISoundManager
 * name.
 */
#include "core/sounds/SoundModule.h"

#include "core/sounds/SoundModuleInfo.h"
#include "core/sounds/soundManager/SoundManager.h"

namespace core::sounds {

SoundModule::SoundModule()
{
    _interfaces.push_back(INTERFACE_ISOUND_MANAGER);
    _info = std::make_shared<SoundModuleInfo>(MODULE_NAME);
}

void SoundModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    BaseModule::initialize(context, std::move(params));
    _soundManager = std::make_shared<soundManager::SoundManager>(&context);
    // Reported only once the manager exists, so a listener can fetch it at once.
    handleModuleInitialization();
}

std::any SoundModule::getRealization(const std::string& interfaceName) const
{
    // An unknown name yields an empty any, which the caller has to check for.
    if (interfaceName != INTERFACE_ISOUND_MANAGER) return {};
    return makeRealization<soundManager::ISoundManager>(_soundManager);
}

void SoundModule::destroy()
{
    BaseModule::destroy();
}

}  // namespace core::sounds
