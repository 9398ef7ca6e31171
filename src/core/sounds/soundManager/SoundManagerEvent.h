/*
 * Names the sound manager's events and defines structs that can travel in their std::any data,
 * where a reader must ask for the exact type that was put in.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace core::sounds::soundManager {

class SoundManagerEvent : public platform::events::Event {
public:
    static inline const std::string INITIALIZED = "soundmanagerevent.initialized";
    static inline const std::string LOADING_PROGRESS = "soundmanagerevent.loading_progress";
    static inline const std::string OTHER_SOUND_LOADED = "otherSoundLoaded";
    static inline const std::string SOUNDS_PACK_LOADED = "soundPackLoaded";

    struct LoadingProgress {
        double ratio = 1;
    };
    struct SoundsPackLoaded {
        int packNumber = 0;
    };

    // Without data the std::any is empty, so there is no payload to cast.
    explicit SoundManagerEvent(std::string type, bool bubbles = false, std::any data = {})
        : Event(std::move(type), bubbles, std::move(data))
    {}
};

}  // namespace core::sounds::soundManager
