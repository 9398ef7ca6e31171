/*
 * Adds up the playing voices of a fixed pool into interleaved stereo floats. A voice goes from
 * Free to Playing in start, to Ended when render reaches its last frame, and back to Free in
 * drainEnded, which reports it; stop frees it directly, so a stopped voice is not reported.
 * Control calls and rendering may come from different threads, so the methods that touch the
 * voices take _lock, and the helpers find, mixVoice and mixSamples rely on their caller holding
 * it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {
// A volume change glides over this many frames (about 3 ms) so tweens do not zipper.
constexpr int RAMP_FRAMES = 128;
}  // namespace

Mixer::Mixer(int voiceCount) : _voices(static_cast<size_t>(std::max(voiceCount, 0))) {}

int Mixer::activeVoices() const
{
    std::lock_guard guard(_lock);
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.state != State::Free; }));
}

// Balance law: the centre keeps both sides at full gain, so mastered peaks hold; turning toward
// one side fades the other linearly.
void Mixer::gains(double volume, double pan, float& left, float& right)
{
    // Clamping would let a NaN through into the output, so non-finite values are replaced first.
    // Volume 0.8 with pan 0.5 gives left 0.8 * 0.5 = 0.4 and right 0.8.
    double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    double p = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0;
    left = static_cast<float>(v * std::min(1.0, 1.0 - p));
    right = static_cast<float>(v * std::min(1.0, 1.0 + p));
}

std::optional<VoiceHandle> Mixer::start(std::shared_ptr<const PcmData> pcm, double startMs, double volume, double pan)
{
    if (!pcm) return std::nullopt;
    std::lock_guard guard(_lock);
    auto free = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.state == State::Free; });
    // No playing voice is cut off to make room; the caller gets no handle when the pool is full.
    if (free == _voices.end()) return std::nullopt;
    Voice& voice = *free;
    int64_t frames = pcm->frames();
    double startFrame = std::isfinite(startMs) ? startMs * PcmData::SAMPLE_RATE / 1000.0 : 0.0;
    // A start at or past the end is accepted: the voice mixes nothing, and the next render marks
    // it Ended, so its end is still reported.
    voice.cursor = std::clamp<int64_t>(static_cast<int64_t>(std::llround(std::max(startFrame, 0.0))), 0, frames);
    voice.data = pcm->samples.empty() ? nullptr : pcm->samples.data();
    // Float samples are preferred, and the short ones are used only when there are none. The raw
    // pointers stay valid because voice.pcm holds the data for as long as they are set.
    voice.shortData = pcm->samples.empty() ? pcm->shortSamples.data() : nullptr;
    voice.frames = frames;
    voice.pcm = std::move(pcm);
    gains(volume, pan, voice.targetLeft, voice.targetRight);
    // Starting at the target gains avoids a ramp, so the attack of the sound is not softened.
    voice.gainLeft = voice.targetLeft;
    voice.gainRight = voice.targetRight;
    // Each use of a slot gets a new number, so a handle kept from an earlier play no longer
    // matches and cannot stop or change the new one.
    ++voice.generation;
    voice.state = State::Playing;
    return VoiceHandle{static_cast<uint32_t>(free - _voices.begin()), voice.generation};
}

Mixer::Voice* Mixer::find(VoiceHandle handle)
{
    if (handle.slot >= _voices.size()) return nullptr;
    Voice& voice = _voices[handle.slot];
    return voice.generation == handle.generation && voice.state != State::Free ? &voice : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceHandle handle) const
{
    return const_cast<Mixer*>(this)->find(handle);
}

bool Mixer::playing(VoiceHandle handle) const
{
    std::lock_guard guard(_lock);
    const Voice* voice = find(handle);
    // An ended voice is no longer playing, but until it is drained find still returns it and
    // positionMs gives its final position.
    return voice && voice->state == State::Playing;
}

double Mixer::positionMs(VoiceHandle handle) const
{
    std::lock_guard guard(_lock);
    const Voice* voice = find(handle);
    return voice ? static_cast<double>(voice->cursor) * 1000.0 / PcmData::SAMPLE_RATE : -1.0;
}

void Mixer::setVolumeAndPan(VoiceHandle handle, double volume, double pan)
{
    std::lock_guard guard(_lock);
    // Only the targets change here; the next render glides to them.
    if (Voice* voice = find(handle)) gains(volume, pan, voice->targetLeft, voice->targetRight);
}

void Mixer::stop(VoiceHandle handle)
{
    std::shared_ptr<const PcmData> released;  // freed after the lock is let go
    {
        std::lock_guard guard(_lock);
        Voice* voice = find(handle);
        if (!voice) return;
        released = std::move(voice->pcm);
        voice->data = nullptr;
        voice->shortData = nullptr;
        voice->state = State::Free;
    }
}

template <typename Sample, typename ToFloat>
void Mixer::mixSamples(Voice& voice, const Sample* in, ToFloat toFloat, float* out, int count)
{
    // The glide always finishes within one call: a block of 512 frames ramps over the first 128, a
    // block of 64 over all 64.
    int ramp =
        (voice.gainLeft != voice.targetLeft || voice.gainRight != voice.targetRight) ? std::min(count, RAMP_FRAMES) : 0;
    for (int i = 0; i < count; ++i) {
        float gl = voice.targetLeft;
        float gr = voice.targetRight;
        if (i < ramp) {
            // Counting from i + 1 makes the last ramp frame land exactly on the target.
            float t = static_cast<float>(i + 1) / static_cast<float>(ramp);
            gl = voice.gainLeft + (voice.targetLeft - voice.gainLeft) * t;
            gr = voice.gainRight + (voice.targetRight - voice.gainRight) * t;
        }
        out[2 * i] += toFloat(in[2 * i]) * gl;
        out[2 * i + 1] += toFloat(in[2 * i + 1]) * gr;
    }
    // With no frames mixed the old gains stay, so a pending change still glides later.
    if (count > 0 || ramp > 0) {
        voice.gainLeft = voice.targetLeft;
        voice.gainRight = voice.targetRight;
    }
}

void Mixer::mixVoice(Voice& voice, float* out, int frames)
{
    int64_t left = voice.frames - voice.cursor;
    // With 60 frames left and 128 asked for, 60 are mixed and the rest of the buffer keeps what
    // the other voices put there.
    int count = static_cast<int>(std::min<int64_t>(frames, left));
    const size_t at = static_cast<size_t>(voice.cursor) * PcmData::CHANNELS;
    if (voice.shortData)
        mixSamples(
            voice, voice.shortData + at, [](int16_t s) { return s / PcmData::SHORT_SCALE; }, out, count);
    else
        mixSamples(
            voice, voice.data + at, [](float s) { return s; }, out, count);
    voice.cursor += count;
    // Ended rather than Free, so the slot is not reused before its end is reported, and the sample
    // data is not released here in the middle of rendering.
    if (voice.cursor >= voice.frames) voice.state = State::Ended;
}

void Mixer::render(float* out, int frames)
{
    // Voices add to the buffer, so it must start at zero; with none playing the result is silence.
    std::fill(out, out + static_cast<size_t>(std::max(frames, 0)) * PcmData::CHANNELS, 0.0f);
    std::lock_guard guard(_lock);
    for (Voice& voice : _voices)
        if (voice.state == State::Playing) mixVoice(voice, out, frames);
}

std::vector<VoiceHandle> Mixer::drainEnded()
{
    std::vector<VoiceHandle> ended;
    // Declared outside the locked block, so the last references go after the lock is let go and
    // freeing large samples does not hold up render.
    std::vector<std::shared_ptr<const PcmData>> released;
    {
        std::lock_guard guard(_lock);
        for (size_t slot = 0; slot < _voices.size(); ++slot) {
            Voice& voice = _voices[slot];
            if (voice.state != State::Ended) continue;
            // Handles come in slot order, not in the order the voices ended.
            ended.push_back({static_cast<uint32_t>(slot), voice.generation});
            released.push_back(std::move(voice.pcm));
            voice.data = nullptr;
            voice.shortData = nullptr;
            voice.state = State::Free;
        }
    }
    return ended;
}

}  // namespace platform::audio
