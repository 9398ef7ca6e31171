/*
 * Starts decoded samples on a voice of the engine and wraps that voice in a channel. Samples ready
 * at construction are put in an already fulfilled future, so play() has one path for both kinds.
 */
#include "platform/audio/MixerSound.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/MixerChannel.h"

namespace platform::audio {

namespace {

MixerSound::PendingPcm ready(std::shared_ptr<const PcmData> pcm)
{
    std::promise<std::shared_ptr<const PcmData>> promise;
    promise.set_value(std::move(pcm));
    return promise.get_future().share();
}

}  // namespace

// ready() gets a copy of the pointer, because the length is read from pcm afterwards.
MixerSound::MixerSound(AudioEngine& engine, std::shared_ptr<const PcmData> pcm)
    : _engine(engine), _pcm(ready(pcm)), _lengthMs(pcm ? pcm->lengthMs() : 0)
{}

MixerSound::MixerSound(AudioEngine& engine, PendingPcm pcm, double lengthMs)
    : _engine(engine), _pcm(std::move(pcm)), _lengthMs(lengthMs)
{}

std::shared_ptr<SoundChannel> MixerSound::play(double startMs, const SoundTransform& transform)
{
    // Blocks while the samples are still being decoded.
    const auto& pcm = _pcm.get();
    if (!pcm) return nullptr;
    auto handle = _engine.start(pcm, startMs, transform);
    if (!handle) return nullptr;
    return std::make_shared<MixerChannel>(_engine, *handle, length(), transform);
}

}  // namespace platform::audio
