#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/Mixer.h"

#include <cstring>
#include <string>

namespace platform::audio {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string name = driver ? driver : "";
    if (name.empty() || name == "dummy" || name == "disk") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    SDL_AudioSpec wanted{};
    wanted.freq = PcmData::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = PcmData::CHANNELS;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::callback;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    // Without a device the audio system stays up until SDL_Quit: shutting it down here joins the
    // sound-card watcher, a tenth of a second the start-up would wait for.
    if (device->_device == 0) return nullptr;
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (_device) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SDLCALL SdlAudioDevice::callback(void* self, Uint8* stream, int length)
{
    auto* device = static_cast<SdlAudioDevice*>(self);
    int frames = length / static_cast<int>(sizeof(float) * PcmData::CHANNELS);
    device->_mixer.render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform::audio
