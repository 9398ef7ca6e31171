/*
 * Renders, on each update(), the frames that have come due on the clock since construction.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/Mixer.h"

#include <algorithm>

namespace platform::audio {

namespace {
constexpr int CHUNK_FRAMES = 4096;
}  // namespace

NullAudioDevice::NullAudioDevice(Mixer& mixer, const runtime::Clock& clock)
    : _mixer(mixer), _clock(clock), _origin(clock.now()), _scratch(CHUNK_FRAMES * PcmData::CHANNELS)
{}

void NullAudioDevice::update()
{
    // Counted from the origin, so rounding does not add up: 16 ms give 705 frames, 32 ms give
    // 1411.
    int64_t due = (_clock.now() - _origin) * PcmData::SAMPLE_RATE / 1000;
    while (_renderedFrames < due) {
        int frames = static_cast<int>(std::min<int64_t>(CHUNK_FRAMES, due - _renderedFrames));
        _mixer.render(_scratch.data(), frames);
        _renderedFrames += frames;
    }
}

}  // namespace platform::audio
