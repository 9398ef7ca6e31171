/*
 * Plays sounds on an engine without audible output and moves time by hand, so that positions and
 * completion events can be checked exactly. A sound gives a channel when played, the channel takes
 * one of the engine's voices, and timers of the scheduler find out when the sound has ended.
 * Clock, scheduler and engine are therefore advanced together, and the last two tests add the
 * default engine and MP3 decoding.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/audio/MixerSound.h"
#include "platform/audio/SoundFactory.h"
#include "platform/runtime/Scheduler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace platform::audio;
using platform::runtime::ManualClock;
using platform::runtime::Scheduler;

namespace {

struct SilentEngine : ::testing::Test {
    // The order of these three members matters: each is built from the one before it, and
    // destruction in reverse removes the engine while its scheduler and clock still exist.
    ManualClock clock{1000};
    Scheduler scheduler{clock};
    // Two voices, few enough for a test to use them up.
    AudioEngine engine{scheduler, AudioEngine::Output::Silent, 2};

    std::shared_ptr<MixerSound> sound(double ms)
    {
        auto pcm = std::make_shared<PcmData>();
        // Frames are counted first and then doubled for left and right, so the number of samples
        // stays even when ms does not give a whole number of frames.
        pcm->samples.assign(static_cast<size_t>(ms * PcmData::SAMPLE_RATE / 1000) * 2, 0.5f);
        return std::make_shared<MixerSound>(engine, pcm);
    }

    void advance(int64_t ms)
    {
        // Steps of one millisecond let timers fire close to their due time, as one large jump
        // would not.
        for (int64_t i = 0; i < ms; ++i) {
            clock.advance(1);
            scheduler.fireDueTimers();
        }
    }
};

}  // namespace

TEST_F(SilentEngine, PositionFollowsTheClockAndTheEndIsSignalledOnce)
{
    ASSERT_TRUE(engine.silent());
    auto snd = sound(1000);
    EXPECT_DOUBLE_EQ(snd->length(), 1000);
    // Starting at 200 leaves 800 ms. After 300 the position is 500; after 799 in all the end is
    // still ahead, and the next 20 pass it.
    auto channel = snd->play(200, {0.5, 0});
    ASSERT_TRUE(channel);
    int completes = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](platform::events::Event&) { ++completes; });

    advance(300);
    EXPECT_NEAR(channel->position(), 500, 0.05);
    advance(499);
    EXPECT_EQ(completes, 0);
    advance(20);
    EXPECT_EQ(completes, 1);
    // The position stops at the sound's length although the clock has gone further.
    EXPECT_DOUBLE_EQ(channel->position(), 1000);
    advance(100);
    EXPECT_EQ(completes, 1);
}

TEST_F(SilentEngine, AStoppedChannelKeepsItsPositionAndNeverCompletes)
{
    auto channel = sound(1000)->play(0, {});
    int completes = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](platform::events::Event&) { ++completes; });
    advance(250);
    channel->stop();
    // Much longer than the remaining 750 ms, so an end signal that survived the stop would show.
    advance(2000);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(channel->position(), 250, 0.05);
}

TEST_F(SilentEngine, NoFreeVoiceGivesNoChannel)
{
    auto snd = sound(1000);
    auto a = snd->play(0, {});
    auto b = snd->play(0, {});
    EXPECT_TRUE(a && b);
    EXPECT_EQ(snd->play(0, {}), nullptr);
    // Stopping frees the voice at once: the next play succeeds without any time passing.
    a->stop();
    EXPECT_NE(snd->play(0, {}), nullptr);
}

TEST_F(SilentEngine, AListenerMayDropItsChannelAndStartAnother)
{
    auto snd = sound(100);
    std::shared_ptr<SoundChannel> channel = snd->play(0, {});
    int plays = 1;
    // Has to be a named std::function, because the listener adds itself to each new channel.
    std::function<void(platform::events::Event&)> again = [&](platform::events::Event&) {
        // Drops the test's reference to the very channel that is sending the event, which must
        // survive until the dispatch is over.
        channel.reset();
        if (plays++ < 3) {
            channel = snd->play(0, {});
            channel->addEventListener(SoundChannel::SOUND_COMPLETE, again);
        }
    };
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, again);
    advance(1000);
    // Three sounds are played. Each end raises plays, from 1 to 2, 3 and 4, and the third end
    // starts nothing because 3 < 3 is false.
    EXPECT_EQ(plays, 4);
    EXPECT_EQ(engine.mixer().activeVoices(), 0);
}

// Each runtime brings its own scheduler and clock; the default engine must not outlive them.
TEST(DefaultAudioEngine, EachSchedulerInTurnGetsAnEngineThatRunsOnIt)
{
    // Has to be set before the engine first opens SDL audio; the dummy driver needs no sound
    // hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (int round = 0; round < 2; ++round) {
        ManualClock clock{1000 + round * 5000};
        Scheduler scheduler{clock};
        // Comes before AudioEngine::current(), which builds on the current scheduler. In the
        // second round an engine still tied to the first one would get no time and never report
        // the end.
        Scheduler::setCurrent(&scheduler);
        auto& engine = AudioEngine::current();
        ASSERT_TRUE(engine.silent());
        auto pcm = std::make_shared<PcmData>();
        pcm->samples.assign(static_cast<size_t>(PcmData::SAMPLE_RATE / 10) * 2, 0.5f);  // 100 ms
        auto channel = std::make_shared<MixerSound>(engine, pcm)->play(0, {});
        ASSERT_TRUE(channel);
        int completes = 0;
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](platform::events::Event&) { ++completes; });
        for (int ms = 0; ms < 200; ++ms) {
            clock.advance(1);
            scheduler.fireDueTimers();
        }
        EXPECT_EQ(completes, 1) << "round " << round;
        // Withdraws the scheduler while it is still alive, since it and its clock are destroyed at
        // the end of the round.
        Scheduler::setCurrent(nullptr);
    }
}

TEST_F(SilentEngine, AnMp3SoundKnowsItsLengthAtOnceAndPlaysOnceDecoded)
{
    std::ifstream file(TAVVIX_GAME_DIR "/assets/sounds/backgroundMusic.mp3", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    SoundFactory factory(engine);
    auto sound = factory.fromMp3(bytes);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->length(), 40000);
    // Leaves 10 ms of the 40000, so the 20 ms below are enough to reach the end.
    auto channel = sound->play(39990, {});
    ASSERT_TRUE(channel);
    int ended = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&ended](platform::events::Event&) { ++ended; });
    advance(20);
    EXPECT_EQ(ended, 1);
    // Bytes that are not MP3 data give a null sound, not an exception.
    EXPECT_EQ(factory.fromMp3(std::vector<uint8_t>(4096, 0x5a)), nullptr);
}
