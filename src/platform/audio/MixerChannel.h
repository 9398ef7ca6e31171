/*
 * Declares the channel that follows one mixer voice; the engine, as a friend, reports the voice's
 * natural end through the private onVoiceEnded().
 */
#pragma once

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundChannel.h"

namespace platform::audio {

class AudioEngine;

// A play on one of the engine's voices.
class MixerChannel : public SoundChannel {
public:
    MixerChannel(AudioEngine& engine, VoiceHandle handle, double lengthMs, const SoundTransform& transform);
    ~MixerChannel() override;

    double position() const override;
    SoundTransform soundTransform() const override { return _transform; }
    void setSoundTransform(const SoundTransform& transform) override;
    void stop() override;

private:
    friend class AudioEngine;
    void onVoiceEnded();
    void release();

    AudioEngine* _engine;
    VoiceHandle _handle;
    double _lengthMs;
    SoundTransform _transform;
    // False from the first release() on, which turns later stops and releases into no-ops.
    bool _active = true;
    // Mutable because the const position() refreshes it.
    mutable double _lastPosition = 0;
};

}  // namespace platform::audio
