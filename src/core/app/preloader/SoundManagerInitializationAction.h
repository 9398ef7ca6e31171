#pragma once

#include "core/app/preloader/BaseApplicationPreloaderAction.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace core::sounds::soundManager {
class ISoundManager;
}  // namespace core::sounds::soundManager
namespace platform::events {
class Event;
}  // namespace platform::events

namespace core::app::preloader {

// Hands the sound settings to the sound manager, which loads its first sound pack. A failed
// sound load still completes; a settings file that is missing or not XML fails.
class SoundManagerInitializationAction : public BaseApplicationPreloaderAction {
public:
    static inline const std::string ID = "action.soundManagerInitialization";
    static inline const std::string FILE_SOUNDS_CONFIG = "assets/config/sounds.xml";
    static constexpr double WEIGHT = 0.05;

    SoundManagerInitializationAction();
    ~SoundManagerInitializationAction() override;

    void execute(std::shared_ptr<IApplicationContext> context) override;

private:
    void onInitialized(platform::events::Event& event);
    void stopListening();

    std::shared_ptr<sounds::soundManager::ISoundManager> _sm;
    pugi::xml_document _settings;
};

}  // namespace core::app::preloader
