/*
 * Renders short blocks from a mixer and compares single samples with computed values. start() puts
 * a sound on a free voice and returns a handle of slot and generation, render() adds the voices
 * together and moves them on, and drainEnded() reports finished voices and frees them. Since time
 * passes only through render(), the number of frames asked for decides where each voice stands.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using platform::audio::Mixer;
using platform::audio::PcmData;

namespace {

// A stereo sound whose every sample is value, lasting ms.
std::shared_ptr<PcmData> constant(double ms, float value = 1.0f)
{
    auto pcm = std::make_shared<PcmData>();
    pcm->samples.assign(static_cast<size_t>(ms * PcmData::SAMPLE_RATE / 1000) * 2, value);
    return pcm;
}

// Left and right carry the frame's index, so a rendered sample tells where the voice is.
std::shared_ptr<PcmData> ramp(int frames)
{
    auto pcm = std::make_shared<PcmData>();
    for (int i = 0; i < frames; ++i) {
        pcm->samples.push_back(static_cast<float>(i));
        pcm->samples.push_back(static_cast<float>(i));
    }
    return pcm;
}

// The result is interleaved: frame i has its left sample at 2 * i and its right one at 2 * i + 1.
std::vector<float> render(Mixer& mixer, int frames)
{
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.render(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, VolumeAndPanFollowTheBalanceLaw)
{
    struct Case {
        double volume, pan, left, right;
    };
    // Pan lowers only the far side: left is volume * min(1, 1 - pan) and right is volume * min(1,
    // 1 + pan), so 0.5 gives 0.5 and 1. Volume is first limited to 0..1 and pan to -1..1, and a
    // volume that is not a number counts as silence.
    const Case cases[] = {
        {1.0, 0.0, 1.0, 1.0}, {0.5, 0.0, 0.5, 0.5},    {0.8, -1.0, 0.8, 0.0}, {0.8, 1.0, 0.0, 0.8},
        {1.0, 0.5, 0.5, 1.0}, {1.0, -0.25, 1.0, 0.75}, {1.5, 0.0, 1.0, 1.0},  {-0.2, 0.0, 0.0, 0.0},
        {1.0, 3.0, 0.0, 1.0}, {NAN, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Mixer mixer(1);
        ASSERT_TRUE(mixer.start(constant(100), 0, c.volume, c.pan));
        auto out = render(mixer, 64);
        // The first frame already has the full gain, so a starting voice does not fade in.
        EXPECT_FLOAT_EQ(out[0], static_cast<float>(c.left)) << c.volume << " pan " << c.pan;
        EXPECT_FLOAT_EQ(out[63 * 2 + 1], static_cast<float>(c.right)) << c.volume << " pan " << c.pan;
    }
}

TEST(Mixer, VoicesAddUp)
{
    Mixer mixer(4);
    mixer.start(constant(100, 0.25f), 0, 1, 0);
    mixer.start(constant(100, 0.5f), 0, 0.5, 0);
    auto out = render(mixer, 16);
    // 0.25 * 1 + 0.5 * 0.5 = 0.5, read from the left side of frame 5.
    EXPECT_FLOAT_EQ(out[10], 0.5f);
}

TEST(Mixer, StartsAtThePositionAndReportsIt)
{
    Mixer mixer(1);
    auto handle = mixer.start(ramp(PcmData::SAMPLE_RATE), 500, 1, 0);
    ASSERT_TRUE(handle);
    EXPECT_DOUBLE_EQ(mixer.positionMs(*handle), 500);
    auto out = render(mixer, 441);
    // 500 ms at 44100 frames a second is frame 22050, and the ramp's samples equal their frame
    // index. The 441 frames rendered then add 10 ms.
    EXPECT_FLOAT_EQ(out[0], 22050.0f);
    EXPECT_NEAR(mixer.positionMs(*handle), 510, 1e-9);
}

TEST(Mixer, SixteenBitSamplesMixAtTheirScaleFromTheStartPositionToTheirEnd)
{
    auto pcm = std::make_shared<PcmData>();
    for (int16_t value : {int16_t(100), int16_t(-32768), int16_t(16384), int16_t(32767)})
        pcm->shortSamples.insert(pcm->shortSamples.end(), {value, int16_t(-value / 2)});
    Mixer mixer(1);
    auto handle = mixer.start(pcm, 1000.0 / PcmData::SAMPLE_RATE, 0.5, 0);  // from the second frame
    ASSERT_TRUE(handle);
    const auto out = render(mixer, 4);
    // Samples are divided by 32768 and halved by the volume: -32768 gives -0.5 and 16384 gives
    // 0.25. Starting at the second of four frames leaves three, so the fourth rendered frame is
    // silent.
    const std::vector<float> expected = {-0.5f, 0.25f, 0.25f, -0.125f, 32767 / 65536.0f, -16383 / 65536.0f, 0, 0};
    EXPECT_EQ(out, expected);
    EXPECT_FALSE(mixer.playing(*handle));
}

TEST(Mixer, EndsAfterTheSoundsLengthAndFreesTheVoiceOnDrain)
{
    Mixer mixer(1);
    auto handle = *mixer.start(constant(1000), 0, 1, 0);
    auto first = render(mixer, PcmData::SAMPLE_RATE - 10);
    EXPECT_TRUE(mixer.playing(handle));
    EXPECT_TRUE(mixer.drainEnded().empty());

    // Ten frames are left and twenty are asked for, so the end falls inside the block and the rest
    // has to be filled with silence.
    auto last = render(mixer, 20);
    EXPECT_FLOAT_EQ(last[2 * 9], 1.0f);   // the final frame
    EXPECT_FLOAT_EQ(last[2 * 10], 0.0f);  // silence after it
    EXPECT_FALSE(mixer.playing(handle));
    EXPECT_EQ(mixer.activeVoices(), 1);  // held until the main thread has heard of the end

    auto ended = mixer.drainEnded();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], handle);
    EXPECT_EQ(mixer.activeVoices(), 0);
    // Once drained, the handle no longer names a voice, and -1 marks that.
    EXPECT_DOUBLE_EQ(mixer.positionMs(handle), -1);
}

TEST(Mixer, AStartBeyondTheEndEndsAtOnce)
{
    Mixer mixer(1);
    // The start still succeeds and takes the voice; the end is noticed by the next render and
    // reported like any other.
    auto handle = *mixer.start(constant(100), 5000, 1, 0);
    render(mixer, 8);
    EXPECT_EQ(mixer.drainEnded(), std::vector{handle});
}

TEST(Mixer, AFullPoolRefusesAndAStaleHandleNeverReachesTheReusedVoice)
{
    Mixer mixer(2);
    auto a = *mixer.start(constant(1000), 0, 1, 0);
    auto b = *mixer.start(constant(1000), 0, 1, 0);
    EXPECT_FALSE(mixer.start(constant(1000), 0, 1, 0));
    EXPECT_NE(a, b);

    mixer.stop(a);
    auto c = *mixer.start(constant(1000, 0.5f), 0, 1, 0);
    // The slot is used again under a new generation, and that difference is what keeps the old
    // handle from matching.
    EXPECT_EQ(c.slot, a.slot);
    EXPECT_NE(c.generation, a.generation);

    mixer.stop(a);  // already stopped: must leave c alone
    mixer.setVolumeAndPan(a, 0, 0);
    EXPECT_TRUE(mixer.playing(c));
    EXPECT_FALSE(mixer.playing(a));
    auto out = render(mixer, 4);
    // b adds 1 and c adds 0.5. Had the old handle silenced or stopped c, the sum would be lower.
    EXPECT_FLOAT_EQ(out[0], 1.5f);
}

TEST(Mixer, AVolumeChangeGlidesToItsTarget)
{
    Mixer mixer(1);
    auto handle = *mixer.start(constant(1000), 0, 1, 0);
    // Gets the voice running at full volume first, so that the change meets a sound already being
    // heard.
    render(mixer, 16);
    mixer.setVolumeAndPan(handle, 0, 0);
    auto out = render(mixer, 256);
    EXPECT_GT(out[0], 0.9f);  // no jump
    // The gain falls step by step over the frames: under 0.6 by frame 64 and exactly 0 by frame
    // 200, about 4.5 ms after the change.
    EXPECT_LT(out[2 * 64], 0.6f);
    EXPECT_FLOAT_EQ(out[2 * 200], 0.0f);
}
