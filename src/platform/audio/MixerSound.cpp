#include "platform/audio/MixerSound.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/MixerChannel.h"

namespace platform::audio {

MixerSound::MixerSound(AudioEngine& engine, std::shared_ptr<const PcmData> pcm) : _engine(engine), _pcm(std::move(pcm))
{}

std::shared_ptr<SoundChannel> MixerSound::play(double startMs, const SoundTransform& transform)
{
    auto handle = _engine.start(_pcm, startMs, transform);
    if (!handle) return nullptr;
    return std::make_shared<MixerChannel>(_engine, *handle, length(), transform);
}

}  // namespace platform::audio
