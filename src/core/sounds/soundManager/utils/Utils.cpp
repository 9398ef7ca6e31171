/*
 * Helpers for the sound manager: reading WAV bytes, picking a channel to take over, panning,
 * taking sound names apart and shuffling. The WAV reader walks the chunks once, front to back, and
 * fills the Wav as it goes, so the format chunk has to come before the samples. When it stops
 * early the Wav may already carry a format but has no data, so data() is what tells success. The
 * shuffle draws its numbers from a RandomSource such as the one systemRandom makes.
 */
#include "core/sounds/soundManager/utils/Utils.h"

#include "core/sounds/soundManager/ISoundClipChannel.h"
#include "core/sounds/soundManager/PlaybacksBehavior.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <random>
#include <span>

namespace core::sounds::soundManager::utils {

namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_IEEE_FLOAT = 3;
constexpr size_t HEADER_BYTES = 12;
constexpr size_t CHUNK_HEADER_BYTES = 8;
constexpr size_t FMT_BYTES = 16;

uint16_t u16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

uint32_t u32(const uint8_t* at)
{
    // Each byte is widened before its shift: a top byte of 0x80 or more shifted by 24 as a plain
    // int would reach the sign bit.
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16) |
           (static_cast<uint32_t>(at[3]) << 24);
}

struct Format {
    uint16_t code = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bits = 0;

    // Only these two pairs of code and bit depth pass, for mono or stereo. The rate is capped
    // because Wav keeps it as an int.
    bool usable() const
    {
        bool pcm16 = code == FORMAT_PCM && bits == 16;
        bool float32 = code == FORMAT_IEEE_FLOAT && bits == 32;
        return (pcm16 || float32) && (channels == 1 || channels == 2) && sampleRate > 0 &&
               sampleRate <= static_cast<uint32_t>(INT32_MAX);
    }
};

// A bad float would poison every sound mixed with it.
void silenceNonFinite(std::vector<uint8_t>& data)
{
    // Steps in whole 4-byte floats; one to three leftover bytes at the end stay as they are.
    for (size_t at = 0; at + 4 <= data.size(); at += 4) {
        // Copied out with memcpy because the byte buffer may not be read through a float pointer.
        float value;
        std::memcpy(&value, data.data() + at, sizeof value);
        if (!std::isfinite(value)) std::memset(data.data() + at, 0, 4);
    }
}

Wav readChunks(std::span<const uint8_t> bytes)
{
    Wav wav;
    if (bytes.size() < HEADER_BYTES) return wav;
    std::optional<Format> format;
    size_t at = HEADER_BYTES;
    // at never passes the end, since each step is checked against left first, so this unsigned
    // subtraction cannot wrap.
    while (bytes.size() - at >= CHUNK_HEADER_BYTES) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = u32(chunk + 4);
        size_t left = bytes.size() - at - CHUNK_HEADER_BYTES;
        if (std::memcmp(chunk, "data", 4) == 0) {
            // Samples are taken only after a usable format and only when the whole chunk is
            // present; the walk ends here, so later chunks are not read.
            if (!format || !format->usable() || size > left) return wav;
            const uint8_t* samples = chunk + CHUNK_HEADER_BYTES;
            std::vector<uint8_t> data(samples, samples + size);
            if (format->code == FORMAT_IEEE_FLOAT) silenceNonFinite(data);
            wav.setData(std::move(data));
            return wav;
        }
        if (size > left) return wav;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < FMT_BYTES) return wav;
            const uint8_t* fields = chunk + CHUNK_HEADER_BYTES;
            format = Format{u16(fields), u16(fields + 2), u32(fields + 4), u16(fields + 14)};
            if (!format->usable()) return wav;
            wav.setStereo(format->channels == 2);
            wav.setSamplesPerSec(static_cast<int>(format->sampleRate));
            // Bytes per frame are worked out from the fields already checked: stereo 16-bit gives
            // 2 * 16 / 8 = 4.
            wav.setBlockAlign(format->channels * format->bits / 8);
            wav.setFormat(format->bits == 16 ? Wav::FORMAT_SHORT : Wav::FORMAT_FLOAT);
        }
        // Chunks of odd size carry a pad byte.
        size_t next = static_cast<size_t>(size) + (size & 1u);
        // A chunk of size 5 takes 6 bytes, so the padded size needs its own check before at moves.
        if (next > left) return wav;
        at += CHUNK_HEADER_BYTES + next;
    }
    return wav;
}

}  // namespace

Wav Utils::parseWavSound(std::span<const uint8_t> snd)
{
    return readChunks(snd);
}

RandomSource Utils::systemRandom()
{
    // The engine is shared, so copies of the returned function continue one sequence instead of
    // each replaying it.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

Utils::ChannelPtr Utils::stealChannel(const std::vector<ChannelPtr>& channels, const std::string& maxPlaybacksBehavior)
{
    auto position = [](const ChannelPtr& channel) {
        auto playing = channel->channel();
        return playing ? playing->position() : 0.0;
    };
    // The newest and quietest searches start here and take only smaller values, so on a tie the
    // first channel wins.
    constexpr double LARGEST = 2147483647.0;
    ChannelPtr victim;
    if (maxPlaybacksBehavior == PlaybacksBehavior::STEAL_NEWEST) {
        double best = LARGEST;
        for (const ChannelPtr& channel : channels)
            if (double at = position(channel); at < best) best = at, victim = channel;
    } else if (maxPlaybacksBehavior == PlaybacksBehavior::STEAL_OLDEST) {
        // Starting at 0 with >= lets a channel at position 0 be picked, and on a tie the last one
        // wins. Positions 500, 0 and 300 give the first channel here and the second under
        // STEAL_NEWEST.
        double best = 0;
        for (const ChannelPtr& channel : channels)
            if (double at = position(channel); at >= best) best = at, victim = channel;
    } else if (maxPlaybacksBehavior == PlaybacksBehavior::STEAL_QUIETEST) {
        double best = LARGEST;
        for (const ChannelPtr& channel : channels)
            if (double volume = channel->volume(); volume < best) best = volume, victim = channel;
    }
    return victim;
}

double Utils::pan(double x, double appWidth)
{
    // The left edge gives -0.5 and the right edge 0.5; x = 600 on a width of 800 gives 0.25.
    // Nothing is clamped, and appWidth must not be 0.
    return x / appWidth - 0.5;
}

std::optional<std::string> Utils::getAssetNameFromUrl(const std::string& url)
{
    std::string path;
    for (size_t at = 0; at < url.size(); ++at) {
        bool blank = url.compare(at, 3, "%20") == 0;
        path += blank ? ' ' : url[at];
        // Skips the two characters left of "%20"; the loop's own step covers the first.
        at += blank ? 2 : 0;
    }
    size_t slash = path.find_last_of("/\\");
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t end = start;
    auto partOfName = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || std::isspace(c); };
    while (end < path.size() && partOfName(static_cast<unsigned char>(path[end]))) ++end;
    if (end == start) return std::nullopt;
    return path.substr(start, end - start);
}

std::optional<std::pair<std::string, std::string>> Utils::getMultiSoundName(const std::string& name)
{
    // The last "#" splits, so "a#b#2" gives ("a#b", "2"), and a trailing "#" gives an empty key.
    size_t hash = name.rfind('#');
    if (hash == std::string::npos) return std::nullopt;
    return std::make_pair(name.substr(0, hash), name.substr(hash + 1));
}

std::vector<std::string> Utils::shuffleArray(const std::vector<std::string>& list, const RandomSource& random)
{
    std::vector<std::string> shuffled = list;
    // Fisher-Yates from the end: every order equally likely.
    for (size_t i = shuffled.size(); i > 1; --i) {
        // With i = 4 a draw of 0.5 gives j = 2, so items 3 and 2 swap. The min keeps j in range
        // should a source return exactly 1.
        size_t j = std::min(static_cast<size_t>(random() * static_cast<double>(i)), i - 1);
        std::swap(shuffled[i - 1], shuffled[j]);
    }
    return shuffled;
}

}  // namespace core::sounds::soundManager::utils
