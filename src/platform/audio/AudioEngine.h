#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundTransform.h"
#include "platform/runtime/Timer.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace platform::runtime {
class Scheduler;
}  // namespace platform::runtime

namespace platform::audio {

class MixerChannel;

// The mixer with its output and the main-thread side of it: a short timer on the scheduler
// collects finished voices and tells their channels, so end signals arrive on the main thread.
class AudioEngine {
public:
    enum class Output { Device, Silent };

    // Output::Device falls back to silence when no device opens.
    explicit AudioEngine(runtime::Scheduler& scheduler, Output output = Output::Device,
                         int voiceCount = Mixer::DEFAULT_VOICE_COUNT);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool silent() const { return _device->silent(); }
    Mixer& mixer() { return _mixer; }

    std::optional<VoiceHandle> start(std::shared_ptr<const PcmData> pcm, double startMs,
                                     const SoundTransform& transform);
    double position(VoiceHandle handle);

    // Brings a silent output up to the clock and delivers the ends of finished plays.
    void update();

    // The engine sounds play on by default: one over the current scheduler, opened on first use
    // and again once that scheduler is gone.
    static AudioEngine& current();
    static void setCurrent(AudioEngine* engine);  // null restores the default

private:
    friend class MixerChannel;
    void attach(VoiceHandle handle, MixerChannel* channel);
    void detach(VoiceHandle handle);
    void onPump(events::Event& event);

    static std::unique_ptr<AudioDevice> openOutput(Mixer& mixer, runtime::Scheduler& scheduler, Output output);

    Mixer _mixer;
    std::unique_ptr<AudioDevice> _device;
    runtime::Timer _pump;
    std::map<std::pair<uint32_t, uint32_t>, MixerChannel*> _channels;
};

}  // namespace platform::audio
