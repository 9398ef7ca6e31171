#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Clock.h"

#include <cstdint>
#include <vector>

namespace platform::audio {

class Mixer;

// No sound card: the mixer is run by the game's clock and its output dropped, so positions and
// ends come exactly as they would with sound.
class NullAudioDevice : public AudioDevice {
public:
    NullAudioDevice(Mixer& mixer, const runtime::Clock& clock);

    bool silent() const override { return true; }
    void update() override;

private:
    Mixer& _mixer;
    const runtime::Clock& _clock;
    int64_t _origin;
    int64_t _renderedFrames = 0;
    std::vector<float> _scratch;
};

}  // namespace platform::audio
