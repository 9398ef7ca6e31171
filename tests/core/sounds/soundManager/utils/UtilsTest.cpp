/*
 * Checks the static helpers that parse WAV bytes, take names from paths and ids, and shuffle
 * lists. WAV input is assembled in memory by a chainable builder, so a case can get a single size,
 * code or chunk wrong. A refused file shows as a Wav without data, and that is the test for every
 * bad input. The shuffle is checked by running a full grid of draws and counting the resulting
 * orders.
 */
#include "core/sounds/soundManager/utils/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>

using core::sounds::soundManager::utils::Utils;
using core::sounds::soundManager::utils::Wav;

namespace {

// A RIFF WAVE file built chunk by chunk.
struct WavFile {
    std::vector<uint8_t> bytes;

    // The RIFF size stays 0 and is never filled in, so accepted files also show that the parser
    // does not rely on it.
    WavFile() { text("RIFF"), u32(0), text("WAVE"); }

    // Copies exactly four bytes without a terminator, so shorter tags need padding, as in "fmt ".
    WavFile& text(const char* tag)
    {
        bytes.insert(bytes.end(), tag, tag + 4);
        return *this;
    }
    // Writes the low byte first, as WAVE requires: 8000 (0x1F40) becomes 40 1F. u32 builds on this
    // by writing its low half first.
    WavFile& u16(uint32_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    WavFile& u32(uint32_t v) { return u16(v & 0xffff).u16(v >> 16); }

    // Code 0 picks the usual format code, 3 for 32-bit float and 1 for PCM; any other code is
    // written as given, even if it contradicts the bit depth. extra lengthens the chunk beyond its
    // basic 16 bytes with zeros.
    WavFile& fmt(int channels, int rate, int bits, int code = 0, int extra = 0)
    {
        if (code == 0) code = bits == 32 ? 3 : 1;
        text("fmt ").u32(16 + extra).u16(code).u16(channels).u32(rate);
        u32(rate * channels * bits / 8).u16(channels * bits / 8).u16(bits);
        bytes.insert(bytes.end(), extra, 0);
        return *this;
    }
    WavFile& chunk(const char* tag, uint32_t size)
    {
        text(tag).u32(size);
        // RIFF chunks are padded to even length, and the pad byte is not part of the size: 3
        // declares three bytes but writes four.
        bytes.insert(bytes.end(), size + (size & 1), 'x');
        return *this;
    }
    // The declared size and the bytes written are separate, so a chunk can claim more than it
    // holds.
    WavFile& data(uint32_t size, uint32_t present)
    {
        text("data").u32(size);
        bytes.insert(bytes.end(), present, 0);
        return *this;
    }
    WavFile& data(uint32_t size) { return data(size, size); }
};

constexpr int RATE = 8000;

std::vector<uint8_t> prefix(const std::vector<uint8_t>& bytes, size_t size)
{
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)};
}

}  // namespace

TEST(WavReader, ReadsTheFormatsItServes)
{
    struct Case {
        const char* name;
        int channels, bits;
        uint32_t bytesPerSecond;
        const char* format;
        bool stereo;
    };
    const Case cases[] = {
        {"16-bit stereo", 2, 16, 4 * RATE, "short", true},
        {"16-bit mono", 1, 16, 2 * RATE, "short", false},
        {"float stereo", 2, 32, 8 * RATE, "float", true},
        {"float mono", 1, 32, 4 * RATE, "float", false},
    };
    for (const Case& c : cases) {
        // One second of data is supplied each time, so every layout must give RATE frames and 1000
        // ms.
        Wav wav = Utils::parseWavSound(WavFile().fmt(c.channels, RATE, c.bits).data(c.bytesPerSecond).bytes);
        ASSERT_TRUE(wav.data()) << c.name;
        EXPECT_EQ(wav.data()->size(), c.bytesPerSecond) << c.name;
        EXPECT_EQ(wav.frames(), RATE) << c.name;
        EXPECT_DOUBLE_EQ(wav.lengthMs(), 1000) << c.name;
        EXPECT_EQ(wav.format(), c.format) << c.name;
        EXPECT_EQ(wav.stereo(), c.stereo) << c.name;
        EXPECT_EQ(wav.samplesPerSec(), RATE) << c.name;
    }
}

TEST(WavReader, WalksChunksByTheirSizes)
{
    // An 18-byte "fmt " chunk, odd-sized chunks with their pad byte, and a LIST chunk.
    auto wav =
        Utils::parseWavSound(WavFile().fmt(2, RATE, 16, 0, 2).chunk("LIST", 26).chunk("odd ", 3).data(4 * RATE).bytes);
    ASSERT_TRUE(wav.data());
    EXPECT_EQ(wav.frames(), RATE);
    // A chunk before "fmt " is passed over as well; the header's tags are not needed.
    auto early = WavFile().chunk("JUNK", 6).fmt(1, RATE, 16).data(8);
    // Overwrites the RIFF tag in place, leaving the chunks behind it untouched.
    std::memcpy(early.bytes.data(), "RIFX", 4);
    EXPECT_TRUE(Utils::parseWavSound(early.bytes).data());
}

TEST(WavReader, RefusesWhatItCannotServe)
{
    // Each input must be refused as a whole. The oversized data falls one byte short of its
    // declared 32000. The truncated "fmt " is cut at byte 30, ten bytes into a body that begins at
    // 20, and the header-only input has 11 of its 12 bytes.
    const std::map<std::string, std::vector<uint8_t>> cases = {
        {"oversized data", WavFile().fmt(2, RATE, 16).data(4 * RATE, 4 * RATE - 1).bytes},
        {"truncated fmt", prefix(WavFile().fmt(2, RATE, 16).bytes, 30)},
        {"header only", prefix(WavFile().bytes, 11)},
        {"no data chunk", WavFile().fmt(1, RATE, 16).chunk("LIST", 40).bytes},
        {"data before fmt", WavFile().data(16).fmt(1, RATE, 16).bytes},
        {"24-bit", WavFile().fmt(2, RATE, 24).data(60).bytes},
        {"8-bit", WavFile().fmt(1, RATE, 8).data(60).bytes},
        {"16-bit float code", WavFile().fmt(1, RATE, 16, 3).data(60).bytes},
        {"compressed", WavFile().fmt(1, RATE, 16, 2).data(60).bytes},
        {"six channels", WavFile().fmt(6, RATE, 16).data(60).bytes},
        {"no channels", WavFile().fmt(0, RATE, 16).data(60).bytes},
        {"no rate", WavFile().fmt(2, 0, 16).data(60).bytes},
        {"short fmt", WavFile().chunk("fmt ", 12).data(60).bytes},
        {"chunk running past the end", WavFile().fmt(1, RATE, 16).chunk("LIST", 4).u32(0).bytes},
        {"empty", {}},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(Utils::parseWavSound(bytes).data()) << name;
}

TEST(WavReader, NonFiniteFloatSamplesBecomeSilence)
{
    float samples[] = {0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
    WavFile file;
    file.fmt(2, RATE, 32).text("data").u32(sizeof samples);
    const auto* raw = reinterpret_cast<const uint8_t*>(samples);
    file.bytes.insert(file.bytes.end(), raw, raw + sizeof samples);

    Wav wav = Utils::parseWavSound(file.bytes);
    ASSERT_TRUE(wav.data());
    float read[4];
    // Copying the bytes out avoids reading a byte buffer through a float pointer.
    std::memcpy(read, wav.data()->data(), sizeof read);
    EXPECT_EQ(read[0], 0.5f);
    EXPECT_EQ(read[1], 0.0f);
    EXPECT_EQ(read[2], 0.0f);
    EXPECT_EQ(read[3], 0.0f);
}

TEST(Utils, NameFromAPath)
{
    // Both kinds of slash separate folders, and %20 is decoded to a space. A path with nothing
    // before the extension, or nothing after the last slash, yields no name.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"assets/sounds/ButtonClick.mp3", "ButtonClick"},
        {"assets\\sounds\\tile-drop_2.wav", "tile-drop_2"},
        {"assets/sounds/Button%20Click.mp3", "Button Click"},
        {"plain.mp3", "plain"},
        {"assets/sounds/.mp3", std::nullopt},
        {"assets/sounds/", std::nullopt},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(Utils::getAssetNameFromUrl(path), name) << path;
}

TEST(Utils, FamilyNameAndKeySplitAtTheLastHash)
{
    EXPECT_EQ(Utils::getMultiSoundName("step#2"), std::make_pair(std::string("step"), std::string("2")));
    // Splitting at the last hash lets the family name itself contain one.
    EXPECT_EQ(Utils::getMultiSoundName("a#b#10"), std::make_pair(std::string("a#b"), std::string("10")));
    EXPECT_EQ(Utils::getMultiSoundName("plain"), std::nullopt);
}

TEST(Utils, ShuffleGivesEveryOrderAlike)
{
    // Every permutation of three from a fine grid of draws: an unbiased shuffle hits each of the
    // six orders equally often.
    std::map<std::vector<std::string>, int> seen;
    // 60 divides by both 2 and 3, so a three-way and a two-way choice split the grid evenly: 3600
    // runs over six orders give 600 each.
    const int steps = 60;
    for (int a = 0; a < steps; ++a)
        for (int b = 0; b < steps; ++b) {
            // The half step keeps draws off the boundaries such as 1/3, where rounding could tip
            // the choice. Two draws must be enough for three items, as the array holds no more.
            double draws[] = {(a + 0.5) / steps, (b + 0.5) / steps};
            int next = 0;
            ++seen[Utils::shuffleArray({"1", "2", "3"}, [&] { return draws[next++]; })];
        }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_EQ(count, steps * steps / 6);
}
