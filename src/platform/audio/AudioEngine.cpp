#include "platform/audio/AudioEngine.h"

#include "platform/audio/MixerChannel.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/runtime/Scheduler.h"

#include <vector>

namespace platform::audio {

namespace {
// Often enough that an end is heard on time, rarely enough to cost nothing.
constexpr double PUMP_PERIOD_MS = 10;

AudioEngine* override_ = nullptr;

std::pair<uint32_t, uint32_t> key(VoiceHandle handle)
{
    return {handle.slot, handle.generation};
}
}  // namespace

std::unique_ptr<AudioDevice> AudioEngine::openOutput(Mixer& mixer, runtime::Scheduler& scheduler, Output output)
{
    if (output == Output::Device)
        if (auto device = SdlAudioDevice::open(mixer)) return device;
    return std::make_unique<NullAudioDevice>(mixer, scheduler.clock());
}

AudioEngine::AudioEngine(runtime::Scheduler& scheduler, Output output, int voiceCount)
    : _mixer(voiceCount), _device(openOutput(_mixer, scheduler, output)), _pump(PUMP_PERIOD_MS, 0, scheduler)
{
    _pump.addEventListener(runtime::Timer::TIMER, this, &AudioEngine::onPump);
}

AudioEngine::~AudioEngine()
{
    _device.reset();  // the callback thread stops before the mixer goes
    for (auto& [handle, channel] : _channels) channel->_engine = nullptr;
}

std::optional<VoiceHandle> AudioEngine::start(std::shared_ptr<const PcmData> pcm, double startMs,
                                              const SoundTransform& transform)
{
    _device->update();  // a silent output starts the voice exactly now
    auto handle = _mixer.start(std::move(pcm), startMs, transform.volume, transform.pan);
    if (handle && !_pump.running()) _pump.start();
    return handle;
}

double AudioEngine::position(VoiceHandle handle)
{
    _device->update();
    return _mixer.positionMs(handle);
}

void AudioEngine::attach(VoiceHandle handle, MixerChannel* channel)
{
    _channels[key(handle)] = channel;
}

void AudioEngine::detach(VoiceHandle handle)
{
    _channels.erase(key(handle));
}

void AudioEngine::update()
{
    _device->update();
    std::vector<VoiceHandle> ended = _mixer.drainEnded();
    for (VoiceHandle handle : ended) {
        // Looked up one by one: a listener may stop or drop other channels.
        auto found = _channels.find(key(handle));
        if (found != _channels.end()) found->second->onVoiceEnded();
    }
    if (_mixer.activeVoices() == 0) _pump.stop();
}

void AudioEngine::onPump(events::Event&)
{
    update();
}

AudioEngine& AudioEngine::current()
{
    if (override_) return *override_;
    // The default goes with the scheduler it runs on (and that scheduler's clock): the next
    // runtime gets an engine of its own.
    static std::unique_ptr<AudioEngine> engine;
    if (!engine || engine->_pump.orphaned()) engine = std::make_unique<AudioEngine>(runtime::Scheduler::current());
    return *engine;
}

void AudioEngine::setCurrent(AudioEngine* engine)
{
    override_ = engine;
}

}  // namespace platform::audio
