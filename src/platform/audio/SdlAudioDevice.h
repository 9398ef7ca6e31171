#pragma once

#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <memory>

namespace platform::audio {

class Mixer;

// The sound card: SDL's callback thread pulls 32-bit float stereo from the mixer.
class SdlAudioDevice : public AudioDevice {
public:
    // Null when no real output opens (no driver, or SDL's dummy and disk drivers, which would
    // run the mixer on wall time beside the game's clock).
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer);
    ~SdlAudioDevice() override;

    bool silent() const override { return false; }

private:
    SdlAudioDevice(Mixer& mixer) : _mixer(mixer) {}
    static void SDLCALL callback(void* self, Uint8* stream, int length);

    Mixer& _mixer;
    SDL_AudioDeviceID _device = 0;
};

}  // namespace platform::audio
