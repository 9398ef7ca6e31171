/*
 * Turns MP3 files and raw samples into stereo PcmData at the mixer's rate. For MP3, Mp3Stream
 * feeds the bytes to mpg123 through memory callbacks and scans them for their length; mp3Frames()
 * stops there, while decodeMp3() goes on to decode. MP3 audio already at the mixer's rate is
 * written directly as 16-bit samples. Other rates, and whatever convert() reads, pass through
 * resample(), which uses an SDL audio stream unless rate and channels already match.
 */
#include "platform/audio/PcmDecoder.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::audio {

namespace {

// Resampling multiplies the samples by 44100 / rate: a rate of a few hertz would turn a small
// file into gigabytes and minutes of work.
constexpr int MIN_SAMPLE_RATE = 8000;
constexpr int MAX_SAMPLE_RATE = 384000;
// Keeps the decoding buffer at 16384 floats, or 64 KiB, however long the file is.
constexpr size_t DECODE_SLICE_SAMPLES = 1 << 14;

// Deletes the decoder on the early returns of open() as well as after use.
struct Mpg123Handle {
    mpg123_handle* handle = nullptr;
    ~Mpg123Handle()
    {
        if (handle) mpg123_delete(handle);
    }
};

// Both callbacks keep at between 0 and bytes.size(), so the subtraction in readMemory() cannot
// wrap.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

// Returns 0 once the bytes are used up, which mpg123 takes as the end of the file.
mpg123_ssize_t readMemory(void* handle, void* buffer, size_t count)
{
    auto& reader = *static_cast<MemoryReader*>(handle);
    const size_t n = std::min(count, reader.bytes.size() - reader.at);
    std::memcpy(buffer, reader.bytes.data() + reader.at, n);
    reader.at += n;
    return static_cast<mpg123_ssize_t>(n);
}

off_t seekMemory(void* handle, off_t offset, int whence)
{
    auto& reader = *static_cast<MemoryReader*>(handle);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(reader.at) : off_t(reader.bytes.size());
    const off_t to = base + offset;
    // Landing exactly on the end is allowed. In a 1000-byte file, SEEK_END with -128 gives 872,
    // while SEEK_END with 1 returns -1 and leaves the position alone.
    if (to < 0 || to > off_t(reader.bytes.size())) return -1;
    reader.at = size_t(to);
    return to;
}

// A whole MP3 file in memory, opened and scanned, so its gapless length is exact before any
// frame is decoded to float.
struct Mp3Stream {
    Mpg123Handle mp3;
    // mpg123 holds this member's address once open() has run, so an opened stream must not be
    // moved or copied.
    MemoryReader reader;
    long rate = 0;
    int channels = 0;
    int64_t frames = 0;  // at the file's rate

    bool open(std::span<const uint8_t> bytes)
    {
        if (bytes.empty()) return false;
        reader.bytes = bytes;
        int error = MPG123_OK;
        mp3.handle = mpg123_new(nullptr, &error);
        if (!mp3.handle) return false;
        mpg123_param(mp3.handle, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET, 0);
        if (mpg123_replace_reader_handle(mp3.handle, &readMemory, &seekMemory, nullptr) != MPG123_OK ||
            mpg123_open_handle(mp3.handle, &reader) != MPG123_OK)
            return false;
        int encoding = 0;
        if (mpg123_getformat(mp3.handle, &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_FLOAT_32)
            return false;
        // Without a scan, mpg123_length() may return only an estimate.
        if (mpg123_scan(mp3.handle) != MPG123_OK) return false;
        frames = mpg123_length(mp3.handle);
        // decodeMp3() relies on one or two channels when it divides by the channel count and sizes
        // its buffers.
        return frames > 0 && channels >= 1 && channels <= 2 && rate > 0;
    }

    int64_t mixerFrames() const
    {
        // For example, 1000 frames at 22050 Hz become 2000 at the mixer's rate.
        return rate == PcmData::SAMPLE_RATE
                   ? frames
                   : static_cast<int64_t>(std::llround(static_cast<double>(frames) * PcmData::SAMPLE_RATE / rate));
    }
};

// Up to count samples; fewer where the stream ends or a frame is damaged (silence from there on).
size_t readFloats(mpg123_handle* mp3, float* into, size_t count)
{
    size_t filled = 0;
    while (filled < count) {
        size_t done = 0;
        const int result =
            mpg123_read(mp3, reinterpret_cast<unsigned char*>(into + filled), (count - filled) * sizeof(float), &done);
        // Counted before the result is checked, because a call that ends the stream can still
        // deliver samples.
        filled += done / sizeof(float);
        // MPG123_NEW_FORMAT only announces the output format, so reading goes on.
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) break;
    }
    return filled;
}

int16_t toShort(float sample)
{
    // A NaN would pass through clamp and make the cast undefined, so it becomes 0 first. A sample
    // of 1.0 scales to 32768, one more than a short holds, and is clamped to 32767.
    const float scaled = std::isfinite(sample) ? std::round(sample * PcmData::SHORT_SCALE) : 0.0f;
    return static_cast<int16_t>(std::clamp(scaled, -PcmData::SHORT_SCALE, PcmData::SHORT_SCALE - 1));
}

float readSample(const uint8_t* at, PcmDecoder::SampleFormat format)
{
    if (format == PcmDecoder::SampleFormat::Int16) {
        // Bytes 00 80 form 0x8000, which the cast makes -32768 and the division -1.0.
        int16_t value = static_cast<int16_t>(at[0] | (at[1] << 8));
        return static_cast<float>(value) / 32768.0f;
    }
    // Assembled by shifts, so neither the host's byte order nor the alignment of the pointer
    // matters.
    uint32_t bits = static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
                    (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

int64_t PcmDecoder::mp3Frames(std::span<const uint8_t> bytes)
{
    Mp3Stream stream;
    return stream.open(bytes) ? stream.mixerFrames() : 0;
}

std::shared_ptr<PcmData> PcmDecoder::decodeMp3(std::span<const uint8_t> bytes)
{
    Mp3Stream stream;
    // mpg123_seek() returns the offset reached, so 0 means success here.
    if (!stream.open(bytes) || mpg123_seek(stream.mp3.handle, 0, SEEK_SET) != 0) return nullptr;
    const size_t decodedSamples = static_cast<size_t>(stream.frames) * static_cast<size_t>(stream.channels);
    // An MP3 decoder's output is 16-bit at heart: at the mixer's rate it is kept so, written
    // straight into place a slice at a time (the music alone is megabytes of samples).
    if (stream.rate == PcmData::SAMPLE_RATE) {
        auto pcm = std::make_shared<PcmData>();
        // resize() fills with zeros, so a stream that breaks off early keeps its scanned length
        // and ends in silence.
        pcm->shortSamples.resize(static_cast<size_t>(stream.frames) * PcmData::CHANNELS);
        const size_t spread = PcmData::CHANNELS / static_cast<size_t>(stream.channels);
        std::vector<float> slice(DECODE_SLICE_SAMPLES);
        size_t filled = 0;
        while (filled < decodedSamples) {
            const size_t asked = std::min(slice.size(), decodedSamples - filled);
            const size_t got = readFloats(stream.mp3.handle, slice.data(), asked);
            for (size_t i = 0; i < got; ++i) {
                const int16_t value = toShort(slice[i]);
                // A mono file has a spread of 2, so its sample 5 goes to places 10 and 11; in
                // stereo, sample 5 stays at 5.
                for (size_t side = 0; side < spread; ++side) pcm->shortSamples[(filled + i) * spread + side] = value;
            }
            filled += got;
            if (got < asked) break;
        }
        return filled > 0 ? pcm : nullptr;
    }
    std::vector<float> source(decodedSamples);
    if (readFloats(stream.mp3.handle, source.data(), source.size()) == 0) return nullptr;
    auto mixed = resample(source.data(), stream.frames, stream.channels, static_cast<int>(stream.rate));
    // The scanned length holds even where the resampler keeps back a frame or two.
    if (mixed) mixed->samples.resize(static_cast<size_t>(stream.mixerFrames()) * PcmData::CHANNELS);
    return mixed;
}

std::shared_ptr<PcmData> PcmDecoder::convert(std::span<const uint8_t> bytes, int64_t frames, SampleFormat format,
                                             int channels, int sampleRate)
{
    if (channels < 1 || channels > 2 || sampleRate < MIN_SAMPLE_RATE || sampleRate > MAX_SAMPLE_RATE || frames < 0)
        return nullptr;
    size_t sampleBytes = format == SampleFormat::Int16 ? 2 : 4;
    size_t frameBytes = sampleBytes * static_cast<size_t>(channels);
    // Ten bytes of 16-bit stereo hold two whole frames of four bytes, so a request for 100 frames
    // yields 2 and the last two bytes are ignored.
    int64_t usable = std::min<int64_t>(frames, static_cast<int64_t>(bytes.size() / frameBytes));
    std::vector<float> samples(static_cast<size_t>(usable) * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = readSample(bytes.data() + i * sampleBytes, format);
    return resample(samples.data(), usable, channels, sampleRate);
}

std::shared_ptr<PcmData> PcmDecoder::resample(const float* samples, int64_t frames, int channels, int sampleRate)
{
    auto pcm = std::make_shared<PcmData>();
    // Both must match: mono at 44100 Hz still needs the stream to make it stereo.
    if (sampleRate == PcmData::SAMPLE_RATE && channels == PcmData::CHANNELS) {
        pcm->samples.assign(samples, samples + frames * channels);
        return pcm;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), sampleRate, AUDIO_F32SYS,
                                                 PcmData::CHANNELS, PcmData::SAMPLE_RATE);
    if (!stream) return nullptr;
    // Fed in slices: the stream's size arguments are ints.
    constexpr int64_t SLICE = 1 << 18;
    constexpr int64_t TAIL_FRAMES = 4096;
    bool ok = true;
    // A full stereo slice is 262144 frames, or 2 MiB. The first failed put ends the loop.
    for (int64_t at = 0; ok && at < frames; at += SLICE) {
        int64_t count = std::min(SLICE, frames - at);
        ok = SDL_AudioStreamPut(stream, samples + at * channels, static_cast<int>(count * channels * sizeof(float))) ==
             0;
    }
    // The stream holds back the resampler's tail even when flushed: push silence after the
    // sound and keep just the frames the sound itself lasts.
    std::vector<float> tail(static_cast<size_t>(TAIL_FRAMES * channels), 0.0f);
    ok = ok && SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size() * sizeof(float))) == 0;
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    std::vector<float> chunk(1 << 16);
    while (ok) {
        int got = SDL_AudioStreamGet(stream, chunk.data(), static_cast<int>(chunk.size() * sizeof(float)));
        ok = got >= 0;
        // Zero means the stream is drained; a negative count is an error, which has already
        // cleared ok and makes the result null.
        if (got <= 0) break;
        pcm->samples.insert(pcm->samples.end(), chunk.begin(), chunk.begin() + got / static_cast<int>(sizeof(float)));
    }
    // Cuts off the converted silence: 1000 frames at 22050 Hz keep at most 2000. If the stream
    // gave fewer, only those whole frames stay.
    auto expected = static_cast<int64_t>(std::llround(static_cast<double>(frames) * PcmData::SAMPLE_RATE / sampleRate));
    pcm->samples.resize(
        static_cast<size_t>(std::min(expected, static_cast<int64_t>(pcm->samples.size()) / PcmData::CHANNELS)) *
        PcmData::CHANNELS);
    SDL_FreeAudioStream(stream);
    return ok ? pcm : nullptr;
}

}  // namespace platform::audio
