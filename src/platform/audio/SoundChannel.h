#pragma once

#include "platform/audio/SoundTransform.h"
#include "platform/events/EventDispatcher.h"

#include <string>

namespace platform::audio {

// One play of a sound. Sends SOUND_COMPLETE once when the play reaches the sound's end
// (not after stop()).
class SoundChannel : public events::EventDispatcher {
public:
    static inline const std::string SOUND_COMPLETE = "soundComplete";

    virtual double position() const = 0;  // ms into the sound
    virtual SoundTransform soundTransform() const = 0;
    virtual void setSoundTransform(const SoundTransform& transform) = 0;
    virtual void stop() = 0;
};

}  // namespace platform::audio
