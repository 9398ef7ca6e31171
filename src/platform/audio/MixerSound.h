#pragma once

#include "platform/audio/PcmData.h"
#include "platform/audio/Sound.h"

#include <future>
#include <memory>

namespace platform::audio {

class AudioEngine;

// Decoded samples played on an engine's voices. The engine must outlive its sounds.
class MixerSound : public Sound {
public:
    using PendingPcm = std::shared_future<std::shared_ptr<const PcmData>>;

    MixerSound(AudioEngine& engine, std::shared_ptr<const PcmData> pcm);
    // Samples still being decoded elsewhere, lengthMs long once they are: the first play waits
    // for them; none (a decode that failed after all) plays nothing.
    MixerSound(AudioEngine& engine, PendingPcm pcm, double lengthMs);

    double length() const override { return _lengthMs; }
    std::shared_ptr<SoundChannel> play(double startMs, const SoundTransform& transform) override;

private:
    AudioEngine& _engine;
    PendingPcm _pcm;
    double _lengthMs;
};

}  // namespace platform::audio
