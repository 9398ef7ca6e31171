#pragma once

#include "platform/audio/PcmData.h"
#include "platform/audio/Sound.h"

#include <memory>

namespace platform::audio {

class AudioEngine;

// Decoded samples played on an engine's voices. The engine must outlive its sounds.
class MixerSound : public Sound {
public:
    MixerSound(AudioEngine& engine, std::shared_ptr<const PcmData> pcm);

    double length() const override { return _pcm->lengthMs(); }
    std::shared_ptr<SoundChannel> play(double startMs, const SoundTransform& transform) override;

    const PcmData& pcm() const { return *_pcm; }

private:
    AudioEngine& _engine;
    std::shared_ptr<const PcmData> _pcm;
};

}  // namespace platform::audio
