#pragma once

#include "core/modules/BaseModule.h"
#include "core/sounds/soundManager/ISoundManager.h"

namespace core::sounds {

// Publishes ISoundManager; reports within initialize. The manager reads its settings later,
// when the preloader's sound action calls its initialize.
class SoundModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "SoundManagerModule";
    static inline const std::string INTERFACE_ISOUND_MANAGER =
        platform::base::qualifiedName<soundManager::ISoundManager>();

    SoundModule();

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    std::shared_ptr<soundManager::ISoundManager> _soundManager;
};

}  // namespace core::sounds
