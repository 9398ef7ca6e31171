#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundTransform.h"

#include <memory>

namespace platform::audio {

// A decoded sound that can be played any number of times at once.
class Sound {
public:
    virtual ~Sound() = default;

    virtual double length() const = 0;  // ms; 0 when unknown

    // Plays once from startMs; null when no voice is free.
    virtual std::shared_ptr<SoundChannel> play(double startMs, const SoundTransform& transform) = 0;
};

}  // namespace platform::audio
