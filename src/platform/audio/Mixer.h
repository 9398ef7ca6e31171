#pragma once

#include "platform/audio/PcmData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::audio {

// Names one play of one voice. The generation changes whenever the slot is reused, so a handle
// kept after its play ended never reaches the next sound in that slot.
struct VoiceHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const VoiceHandle&) const = default;
};

// A fixed pool of voices summed into a stereo float buffer. render() is the only call made on
// the audio thread: it takes the lock briefly and never allocates; everything else is main-thread.
class Mixer {
public:
    static constexpr int DEFAULT_VOICE_COUNT = 64;

    explicit Mixer(int voiceCount = DEFAULT_VOICE_COUNT);

    int voiceCount() const { return static_cast<int>(_voices.size()); }
    int activeVoices() const;

    // Starts the sound at startMs with a volume (0 to 1) and a pan (-1 left to 1 right);
    // nothing when every voice is busy.
    std::optional<VoiceHandle> start(std::shared_ptr<const PcmData> pcm, double startMs, double volume, double pan);

    bool playing(VoiceHandle handle) const;
    double positionMs(VoiceHandle handle) const;  // -1 once the handle's play is over
    void setVolumeAndPan(VoiceHandle handle, double volume, double pan);
    void stop(VoiceHandle handle);

    // Mixes the next frames into out (interleaved stereo); voices that reach their end are
    // marked ended, to be collected by drainEnded().
    void render(float* out, int frames);

    // Frees the voices that ended by themselves and gives their handles (main thread).
    std::vector<VoiceHandle> drainEnded();

private:
    enum class State { Free, Playing, Ended };

    struct Voice {
        std::shared_ptr<const PcmData> pcm;  // released on the main thread only
        const float* data = nullptr;
        const int16_t* shortData = nullptr;  // instead of data for 16-bit samples
        int64_t frames = 0;
        int64_t cursor = 0;
        float gainLeft = 0;
        float gainRight = 0;
        float targetLeft = 0;
        float targetRight = 0;
        uint32_t generation = 0;
        State state = State::Free;
    };

    Voice* find(VoiceHandle handle);
    const Voice* find(VoiceHandle handle) const;
    static void gains(double volume, double pan, float& left, float& right);
    void mixVoice(Voice& voice, float* out, int frames);
    template <typename Sample, typename ToFloat>
    static void mixSamples(Voice& voice, const Sample* in, ToFloat toFloat, float* out, int count);

    mutable std::mutex _lock;
    std::vector<Voice> _voices;
};

}  // namespace platform::audio
