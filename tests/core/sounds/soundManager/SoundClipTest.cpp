/*
 * Plays clips on a fake platform whose time moves only through advance, then compares the recorded
 * plays, their positions and volumes, and the counts of loop and complete callbacks. The fixture
 * builds each clip from XML attributes, and its play helper wires in the counting callbacks. The
 * ClipsOnTheMixer cases use the real AudioEngine with silent output instead. There the test must
 * move the clock, the scheduler and the juggler itself, because fades and repetitions depend on
 * them.
 */
#include "core/sounds/soundManager/SoundClip.h"
#include "core/sounds/soundManager/SoundClipChannel.h"
#include "core/sounds/soundManager/SoundClipParams.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/MixerSound.h"
#include "platform/base/Trace.h"
#include "platform/runtime/Scheduler.h"
#include "support/base/TraceLines.h"
#include "support/sounds/SoundsFakePlatform.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace core::sounds::soundManager;
using support::sounds::FakePlatform;

namespace {

struct Clips : ::testing::Test {
    FakePlatform platform;
    // Clips read this on every draw, so a test may change it after building the clip.
    double draw = 0.5;
    int loops = 0;
    int completes = 0;

    std::shared_ptr<SoundClipParams> params(const char* attributes)
    {
        pugi::xml_document doc;
        doc.load_string((std::string("<sound ") + attributes + "/>").c_str());
        auto record = std::make_shared<SoundClipParams>("snd");
        record->deserializeXML(doc.first_child());
        return record;
    }
    // With lengthKnown false the platform sound does not report its length, and the clip has to
    // rely on setLength.
    std::shared_ptr<SoundClip> clip(double lengthMs, const char* attributes = "", bool lengthKnown = true)
    {
        return std::make_shared<SoundClip>(platform.sound(lengthMs, lengthKnown), params(attributes), nullptr,
                                           &platform.juggler, [this] { return draw; });
    }
    // The defaults leave loops and volume to the clip's params. An explicit numLoops counts
    // repeats after the first play, so 2 gives three plays, while the loops attribute counts the
    // plays themselves; -1 repeats until stopped. A negative start asks for a random position.
    ISoundClip::ChannelPtr play(SoundClip& clip, int numLoops = -2, double start = 0, double volume = -1)
    {
        return clip.play(
            volume, numLoops, start, [this] { ++completes; }, [this] { ++loops; });
    }
    std::vector<int64_t> startTimes() const
    {
        std::vector<int64_t> times;
        for (const auto& p : platform.plays()) times.push_back(p->startedAt());
        return times;
    }
};

}  // namespace

TEST_F(Clips, LoopsPlayInARowOnOneChannel)
{
    auto snd = clip(1000, "loops=\"3\"");
    auto channel = play(*snd);
    // Stops 10 ms before the third play ends: two plays have finished, and the complete callback
    // must wait for the last one.
    platform.advance(2990);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(snd->numChannels(), 1);
    platform.advance(100);
    EXPECT_EQ(startTimes(), (std::vector<int64_t>{0, 1000, 2000}));
    // The final end also counts as a loop, so three plays give three loop calls but one
    // completion.
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(snd->numChannels(), 0);
}

TEST_F(Clips, SpawnIntensityOverlapsEachRepetitionOnANewChannel)
{
    // The intensity acts as seconds of overlap: each repetition starts 0.5 s before the previous
    // one ends, at 2000 - 500 = 1500 and then at 3000.
    auto snd = clip(2000, "loops=\"3\" spawnIntensity=\"0.5\"");
    play(*snd);
    platform.advance(1600);
    EXPECT_EQ(snd->numChannels(), 2);
    platform.advance(4000);
    auto times = startTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(static_cast<double>(times[1]), 1500, 2);
    // The third start is counted from the second, so timing error can add up and the tolerance is
    // wider.
    EXPECT_NEAR(static_cast<double>(times[2]), 3000, 4);
    // Every overlapping repetition has a channel of its own, and each one completes.
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(loops, 3);
}

TEST_F(Clips, EndlessSpawningLoopKeepsLooping)
{
    auto snd = clip(1000, "spawnIntensity=\"0.2\"");
    play(*snd, -1);
    platform.advance(10000);
    // Starts fall 800 ms apart, so 13 fit into 10 s (0 to 9600); the bound leaves room for one to
    // slip.
    EXPECT_GE(platform.plays().size(), 12u);
    EXPECT_FALSE(platform.playing().empty());
    snd->stop();
    EXPECT_TRUE(platform.playing().empty());
}

TEST_F(Clips, MusicWithASpawnIntensityRepeatsWithoutDoubling)
{
    auto snd = clip(1000, "type=\"1\" spawnIntensity=\"0.3\"");
    play(*snd, 2);
    platform.advance(5000);
    // For type 1 the overlap is ignored: three plays follow one another on a single channel, hence
    // the single completion below.
    EXPECT_EQ(platform.plays().size(), 3u);
    EXPECT_EQ(completes, 1);
}

TEST_F(Clips, MusicRepeatsUntilStoppedAndFadesOutOnAPlainStop)
{
    auto snd = clip(1000, "type=\"1\" fadeOut=\"0.5\"");
    play(*snd);
    platform.advance(3500);
    // Type 1 repeats although loops defaults to 1; by 3500 ms plays have started at 0, 1000, 2000
    // and 3000.
    EXPECT_EQ(platform.plays().size(), 4u);
    snd->stop();
    EXPECT_EQ(snd->numChannels(), 0);  // a fading channel no longer counts
    platform.advance(250);
    ASSERT_EQ(platform.playing().size(), 1u);
    // 250 ms is half of the 0.5 s fade, so half the volume is left.
    EXPECT_NEAR(platform.playing()[0]->soundTransform().volume, 0.5, 0.02);
    platform.advance(300);
    EXPECT_TRUE(platform.playing().empty());
    // A stop is not a natural end, so the complete callback stays silent.
    EXPECT_EQ(completes, 0);
    platform.advance(3000);
    EXPECT_EQ(platform.plays().size(), 4u);
}

TEST_F(Clips, AFadingStopThatMeetsTheEndOfAPlayStillEnds)
{
    auto snd = clip(1000, "type=\"1\" fadeOut=\"0.5\"");
    play(*snd);
    platform.advance(800);
    snd->stop();  // the play ends 200 ms into the fade
    platform.advance(5000);
    // The play ends at 1000 ms while the fade would last until 1300. That end must neither start
    // the next repetition nor leave the stop unfinished.
    EXPECT_EQ(platform.plays().size(), 1u);
    EXPECT_TRUE(platform.playing().empty());
}

TEST_F(Clips, AnImmediateStopNeverFades)
{
    auto snd = clip(1000, "type=\"1\" fadeOut=\"0.5\"");
    auto channel = play(*snd);
    platform.advance(100);
    // The second argument asks for an immediate stop, which skips the fade even though fadeOut is
    // set.
    snd->removeChannel(channel, true);
    EXPECT_TRUE(platform.playing().empty());
}

TEST_F(Clips, ANaturalEndThroughAFadeOutRunsTheCallbacks)
{
    auto snd = clip(2000, "fadeOut=\"0.5\" volume=\"0.8\"");
    play(*snd);
    platform.advance(1750);
    // The fade begins at 2000 - 500 = 1500 ms, so at 1750 it is halfway: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(platform.plays()[0]->soundTransform().volume, 0.4, 0.02);
    platform.advance(300);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(Clips, PauseAndResumeStartANewPlayAtThePausePosition)
{
    auto snd = clip(1000, "pan=\"-0.5\"");
    auto channel = play(*snd, -2, 0, 0.7);
    platform.advance(300);
    snd->pause();
    EXPECT_TRUE(platform.playing().empty());
    // A paused channel still belongs to the clip and still counts, although nothing is sounding.
    EXPECT_EQ(snd->numChannels(), 1);
    platform.advance(1000);
    snd->resume();
    ASSERT_EQ(platform.plays().size(), 2u);
    // Resuming opens a new platform play, so position, volume and pan must all be carried over to
    // it.
    auto resumed = platform.plays()[1];
    EXPECT_DOUBLE_EQ(resumed->start(), 300);
    EXPECT_DOUBLE_EQ(resumed->soundTransform().volume, 0.7);
    EXPECT_DOUBLE_EQ(resumed->soundTransform().pan, -0.5);
    // 700 ms were left after the pause at 300; the second spent paused does not count.
    platform.advance(710);
    EXPECT_EQ(completes, 1);
}

TEST_F(Clips, HeardVolumeIsTheClampedProductOfTypeAndPlayVolume)
{
    auto snd = clip(1000);
    auto channel = std::dynamic_pointer_cast<SoundClipChannel>(play(*snd, -2, 0, 0.8));
    // The first component is the type volume, and -1 leaves the play volume of 0.8 alone. 1.5 *
    // 0.8 = 1.2 is clamped to 1, and 0.5 * 0.8 gives 0.4.
    channel->setVolumeComponents(1.5, -1);
    EXPECT_DOUBLE_EQ(platform.plays()[0]->soundTransform().volume, 1.0);
    channel->setVolumeComponents(0.5, -1);
    EXPECT_DOUBLE_EQ(platform.plays()[0]->soundTransform().volume, 0.4);
    channel->mute();
    EXPECT_DOUBLE_EQ(platform.plays()[0]->soundTransform().volume, 0.0);
    // Muting does not overwrite the components, so lifting it brings 0.4 back.
    channel->mute(false);
    EXPECT_DOUBLE_EQ(platform.plays()[0]->soundTransform().volume, 0.4);
}

TEST_F(Clips, VolumeVariationSpansItsRangeWithATopShare)
{
    auto snd = clip(1000, "volume=\"0.9\" volumeRand=\"0.3\"");
    // The first draw runs from 0.9 - 0.3 = 0.6 up to 1, as 1.2 would exceed full volume: 0.5 gives
    // 0.6 + 0.5 * 0.4 = 0.8. In the last case the second draw, 0.95, selects the top, where the
    // first alone would give 0.7.
    const std::pair<std::pair<double, double>, double> draws[] = {
        {{0.0, 0.5}, 0.6}, {{0.5, 0.5}, 0.8}, {{0.25, 0.95}, 1.0}};
    for (const auto& [pair, expected] : draws) {
        int n = 0;
        // The init capture copies the pair because C++17 lambdas cannot capture a structured
        // binding. Even calls return the first draw, odd calls the second.
        auto random = [&, pair = pair] { return n++ % 2 ? pair.second : pair.first; };
        auto varied =
            std::make_shared<SoundClip>(platform.sound(1000), snd->params(), nullptr, &platform.juggler, random);
        auto channel = varied->play();
        EXPECT_NEAR(channel->volume(), expected, 1e-9);
    }
}

TEST_F(Clips, ARandomStartPositionIsADrawOverTheLength)
{
    auto snd = clip(2000);
    draw = 0.25;
    play(*snd, -2, -1);
    EXPECT_DOUBLE_EQ(platform.plays()[0]->start(), 500);
}

TEST_F(Clips, ASoundOfUnknownLengthEndsAfterTheClipsLength)
{
    auto snd = clip(1000, "", false);
    snd->setLength(400);
    play(*snd);
    platform.advance(390);
    EXPECT_EQ(completes, 0);
    platform.advance(20);
    EXPECT_EQ(completes, 1);
}

TEST_F(Clips, NoFreePlatformChannelEndsThePlayAtOnce)
{
    support::base::TraceLines capture;
    auto& lines = capture.lines;
    platform.freeVoices = 0;
    auto snd = clip(1000);
    auto channel = play(*snd);
    ASSERT_TRUE(channel);
    // The caller still gets a channel object, but it has no platform channel behind it and the
    // clip has already let it go.
    EXPECT_EQ(channel->channel(), nullptr);
    EXPECT_EQ(snd->numChannels(), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"sound Failed to create channel snd"});
}

TEST(ClipsOnTheMixer, AnExhaustedVoicePoolTakesTheFailedChannelPath)
{
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler(clock);
    // The last argument limits the engine to one voice. The clock never moves, so the first play
    // keeps that voice.
    platform::audio::AudioEngine engine(scheduler, platform::audio::AudioEngine::Output::Silent, 1);
    auto pcm = std::make_shared<platform::audio::PcmData>();
    pcm->samples.assign(44100 * 2, 0.1f);
    platform::animation::Juggler juggler;
    auto clip = std::make_shared<SoundClip>(std::make_shared<platform::audio::MixerSound>(engine, pcm),
                                            std::make_shared<SoundClipParams>("tick"), nullptr, &juggler);
    support::base::TraceLines capture;
    auto& lines = capture.lines;
    auto first = clip->play();
    auto second = clip->play();
    EXPECT_NE(first->channel(), nullptr);
    EXPECT_EQ(second->channel(), nullptr);
    EXPECT_EQ(clip->numChannels(), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"sound Failed to create channel tick"});
}

TEST_F(Clips, RemovingAChannelTheClipDoesNotHoldIsReported)
{
    auto snd = clip(1000);
    auto other = clip(1000);
    auto channel = play(*other);
    support::base::TraceLines capture;
    auto& lines = capture.lines;
    snd->removeChannel(channel);
    EXPECT_EQ(lines, std::vector<std::string>{"sound Cannot remove channel from sound  snd. Channel not found."});
    EXPECT_EQ(other->numChannels(), 1);
}

TEST(ClipsOnTheMixer, MusicLoopsAndPausesOnTheRealVoices)
{
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler(clock);
    platform::audio::AudioEngine engine(scheduler, platform::audio::AudioEngine::Output::Silent, 4);
    platform::animation::Juggler juggler;
    auto pcm = std::make_shared<platform::audio::PcmData>();
    pcm->samples.assign(44100 / 2 * 2, 0.1f);  // half a second
    auto clip = std::make_shared<SoundClip>(std::make_shared<platform::audio::MixerSound>(engine, pcm),
                                            std::make_shared<SoundClipParams>("music", "", 1), nullptr, &juggler);
    int loops = 0;
    auto channel = clip->play(-1, -2, 0, {}, [&] { ++loops; });
    // Steps one millisecond at a time, so a timer set by one repetition is due at its own moment.
    // The clock moves first because the scheduler compares its timers with it.
    auto step = [&](int ms) {
        for (int i = 0; i < ms; ++i) {
            clock.advance(1);
            scheduler.fireDueTimers();
            juggler.advanceTime(0.001);
        }
    };
    step(2100);
    // Half-second plays end at 500, 1000, 1500 and 2000 ms, which leaves the fifth 100 ms in. That
    // is the position expected after the resume.
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(engine.mixer().activeVoices(), 1);
    clip->pause();
    EXPECT_EQ(engine.mixer().activeVoices(), 0);
    clip->resume();
    EXPECT_NEAR(channel->channel()->position(), 100, 11);
    clip->stop();
    step(1000);
    EXPECT_EQ(engine.mixer().activeVoices(), 0);
    EXPECT_EQ(loops, 4);
}

TEST_F(Clips, APauseOfASoundOfNoLengthKeepsItsPosition)
{
    auto snd = clip(1000, "", false);
    play(*snd, -2, 250);
    snd->pause();
    snd->resume();
    ASSERT_EQ(platform.plays().size(), 2u);
    // With no length known and no time passed, the start given to play must survive the pause
    // unchanged.
    EXPECT_DOUBLE_EQ(platform.plays()[1]->start(), 250);
}

TEST_F(Clips, AResumeAfterTheOverlapHasStartedDoesNotStartItAgain)
{
    auto snd = clip(1000, "loops=\"3\" spawnIntensity=\"0.2\"");
    play(*snd);
    platform.advance(900);  // the second play has started 100 ms ago
    snd->pause();
    snd->resume();
    platform.advance(5000);
    // At 900 ms the first two plays overlap. Resuming reopens both, making four, and only the
    // second may still spawn the third repetition.
    EXPECT_EQ(platform.plays().size(), 5u) << "three plays, two of them resumed once";
    EXPECT_EQ(completes, 3);

    auto endless = clip(1000, "spawnIntensity=\"0.2\"");
    play(*endless, -1);
    for (int i = 0; i < 5; ++i) {
        platform.advance(900);
        endless->pause();
        endless->resume();
        platform.advance(100);
    }
    // If each resume scheduled another successor for a play that already had one, the number of
    // channels would grow with every round.
    EXPECT_LE(endless->numChannels(), 2) << "each pause must not double the chain";
}
