/*
 * Checks MP3 decoding against the sound files in the game folder, and raw sample conversion
 * against byte buffers built in place. The decoder hands back a pointer that is null when the
 * input cannot be used, so tests assert it before they look at frames or samples. Decoded MP3s are
 * expected in the 16-bit buffer, and converted raw data in the float one. Both hold interleaved
 * stereo, with the two sides of a frame next to each other.
 */
#include "platform/audio/PcmDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

using platform::audio::PcmData;
using platform::audio::PcmDecoder;

namespace {

// Lays the values out as raw bytes in the host's byte order, the form convert takes; three floats
// give 12 bytes.
std::vector<uint8_t> floats(std::initializer_list<float> values)
{
    std::vector<uint8_t> bytes(values.size() * 4);
    std::memcpy(bytes.data(), std::data(values), bytes.size());
    return bytes;
}

// A file that cannot be opened gives an empty vector instead of an error, so a missing asset first
// shows in the caller's checks.
std::vector<uint8_t> shippedSound(const std::string& name)
{
    std::ifstream file(TAVVIX_GAME_DIR "/assets/sounds/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(PcmDecoder, Mp3DecodesGaplessToTheFramesThatWereEncoded)
{
    auto bytes = shippedSound("backgroundMusic.mp3");
    ASSERT_FALSE(bytes.empty());
    auto pcm = PcmDecoder::decodeMp3(bytes);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->frames(), 40 * PcmData::SAMPLE_RATE);  // a loop must not grow by the encoder's delay
}

TEST(PcmDecoder, TheFrameHeadersTellTheDecodedLengthBeforeAnythingIsDecoded)
{
    // Stereo music, a mono effect, and the music cut off mid-frame.
    auto music = shippedSound("backgroundMusic.mp3");
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> files = {
        {"music", music},
        {"effect", shippedSound("ButtonClick.mp3")},
        {"cut", std::vector<uint8_t>(music.begin(), music.begin() + music.size() / 2 + 77)}};
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        auto pcm = PcmDecoder::decodeMp3(bytes);
        ASSERT_TRUE(pcm);
        EXPECT_GT(pcm->frames(), 0);
        // Holds for the cut file too: the header count and the decoder must agree on what becomes
        // of the incomplete last frame.
        EXPECT_EQ(PcmDecoder::mp3Frames(bytes), pcm->frames());
    }
}

TEST(PcmDecoder, Mp3AtTheMixerRateKeeps16BitSamplesAndAMonoSoundPlaysOnBothSides)
{
    for (const char* name : {"backgroundMusic.mp3", "ButtonClick.mp3"}) {
        SCOPED_TRACE(name);
        auto pcm = PcmDecoder::decodeMp3(shippedSound(name));
        ASSERT_TRUE(pcm);
        EXPECT_TRUE(pcm->samples.empty());
        EXPECT_EQ(pcm->shortSamples.size(), static_cast<size_t>(pcm->frames()) * PcmData::CHANNELS);
        // A buffer of the right size filled with zeros would pass the checks above; a peak over
        // 1000 shows there is sound in it.
        EXPECT_GT(*std::max_element(pcm->shortSamples.begin(), pcm->shortSamples.end()), 1000);
    }
    auto mono = PcmDecoder::decodeMp3(shippedSound("ButtonClick.mp3"));
    // Index i is one side of a frame and i + 1 the other. ASSERT stops at the first difference
    // instead of reporting thousands.
    for (size_t i = 0; i < mono->shortSamples.size(); i += 2)
        ASSERT_EQ(mono->shortSamples[i], mono->shortSamples[i + 1]);
}

TEST(PcmDecoder, BytesThatAreNoMp3GiveNothing)
{
    // An MPEG audio frame starts with eleven set bits in a row, which a run of 0x5a cannot
    // contain.
    std::vector<uint8_t> junk(4096, 0x5a);
    EXPECT_EQ(PcmDecoder::decodeMp3(junk), nullptr);
    EXPECT_EQ(PcmDecoder::decodeMp3({}), nullptr);
    EXPECT_EQ(PcmDecoder::mp3Frames(junk), 0);
    EXPECT_EQ(PcmDecoder::mp3Frames({}), 0);
}

TEST(PcmDecoder, RawSamplesAreResampledToStereoAtTheMixerRate)
{
    // One second of mono: 22050 frames of one 2-byte sample each, low byte first.
    std::vector<uint8_t> mono(22050 * 2);
    for (size_t i = 0; i < mono.size(); i += 2) {
        mono[i] = 0x00;
        mono[i + 1] = 0x40;  // 16384: half scale
    }
    auto pcm = PcmDecoder::convert(mono, 22050, PcmDecoder::SampleFormat::Int16, 1, 22050);
    ASSERT_TRUE(pcm);
    // One second in must stay one second out; 64 frames of slack leave room for the resampler's
    // edges.
    EXPECT_NEAR(pcm->frames(), PcmData::SAMPLE_RATE, 64);
    // Halving and doubling gives an even index, the first side of a frame: 44101 frames would give
    // 44100. The middle is far from the edges, where resampling may bend a constant signal.
    size_t middle = static_cast<size_t>(pcm->frames() / 2) * 2;
    EXPECT_NEAR(pcm->samples[middle], 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(pcm->samples[middle], pcm->samples[middle + 1]);
}

TEST(PcmDecoder, FloatSamplesPassAsTheyAreAndBadOnesFallSilent)
{
    float nan = std::numeric_limits<float>::quiet_NaN();
    float inf = std::numeric_limits<float>::infinity();
    // Two stereo frames already at the mixer rate need no resampling, so the result can be
    // compared exactly.
    auto pcm = PcmDecoder::convert(floats({0.25f, -0.5f, nan, inf}), 2, PcmDecoder::SampleFormat::Float32, 2,
                                   PcmData::SAMPLE_RATE);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<float>{0.25f, -0.5f, 0.0f, 0.0f}));
}

TEST(PcmDecoder, UnusableDescriptionsGiveNothingAndShortDataIsCut)
{
    auto bytes = floats({0.1f, 0.2f, 0.3f});
    // The 12 bytes would hold exactly one frame of three floats, so it is the channel count that
    // is refused.
    EXPECT_EQ(PcmDecoder::convert(bytes, 1, PcmDecoder::SampleFormat::Float32, 3, 44100), nullptr);
    EXPECT_EQ(PcmDecoder::convert(bytes, 1, PcmDecoder::SampleFormat::Float32, 1, 0), nullptr);
    // A rate of a few hertz would resample a small file into gigabytes.
    EXPECT_EQ(PcmDecoder::convert(bytes, 3, PcmDecoder::SampleFormat::Float32, 1, 1), nullptr);
    // Together with the call for 8000 below, this pins the lowest accepted rate exactly.
    EXPECT_EQ(PcmDecoder::convert(bytes, 3, PcmDecoder::SampleFormat::Float32, 1, 7999), nullptr);
    EXPECT_EQ(PcmDecoder::convert(bytes, 3, PcmDecoder::SampleFormat::Float32, 1, 384001), nullptr);
    EXPECT_TRUE(PcmDecoder::convert(bytes, 3, PcmDecoder::SampleFormat::Float32, 1, 8000));
    // 1000 frames are claimed, but a stereo float frame takes 8 bytes: 12 bytes hold one, and the
    // 4 left over are dropped.
    auto pcm = PcmDecoder::convert(bytes, 1000, PcmDecoder::SampleFormat::Float32, 2, PcmData::SAMPLE_RATE);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->frames(), 1);
}
