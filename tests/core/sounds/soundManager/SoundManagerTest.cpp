/*
 * Runs SoundManager on the fake platform with settings passed as XML and sounds registered by
 * hand, then checks its answers against the plays the platform recorded. The fixture collects
 * trace lines for its whole lifetime, so failed lookups are compared by their exact text. Tests
 * call settings() first, because it initializes the manager before registering the sounds. Sounds
 * are registered by name alone and are expected to follow the settings whose id matches. Names
 * such as seq#1 form a family that is played by the part before the hash.
 */
#include "core/sounds/soundManager/SoundManager.h"

#include "core/sounds/soundManager/SoundClip.h"
#include "core/sounds/soundManager/SoundClipChannel.h"
#include "core/sounds/soundManager/SoundClipEvent.h"
#include "core/sounds/soundManager/SoundClipParams.h"
#include "core/sounds/soundManager/SoundManagerEvent.h"
#include "platform/base/Trace.h"
#include "support/sounds/SoundsFakePlatform.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace core::sounds::soundManager;
using core::sounds::soundManager::utils::Utils;
using support::sounds::FakePlatform;

namespace {

// A manager over the fake platform, given settings and sounds of 1 s registered by hand.
struct Manager : ::testing::Test {
    // Declared before the manager, which keeps a pointer to its juggler; members are destroyed in
    // reverse order, so the manager goes first.
    FakePlatform platform;
    double draw = 0.5;
    SoundManager manager{nullptr, &platform.juggler, [this] { return draw; }};
    // Must be declared before previous, whose initializer installs a sink that writes to this
    // vector.
    std::vector<std::string> lines;
    platform::base::TraceSink previous =
        platform::base::setTraceSink([this](const std::string& line) { lines.push_back(line); });

    // Runs before any member is destroyed, so the sink is gone by the time lines is.
    ~Manager() override { platform::base::setTraceSink(previous); }

    void settings(const std::string& body, std::initializer_list<const char*> registered)
    {
        pugi::xml_document doc;
        doc.load_string(("<sounds>" + body + "</sounds>").c_str());
        manager.initialize(doc);
        for (const char* name : registered) manager.addSoundWithoutParams(platform.sound(1000), name);
    }
    // Counts the events of one type sent while action runs. The listener refers to the local
    // count, so it has to be removed before returning.
    int events(const std::string& type, const std::function<void()>& action)
    {
        int count = 0;
        auto token = manager.addEventListener(type, [&](platform::events::Event&) { ++count; });
        action();
        manager.removeEventListener(type, token);
        return count;
    }
};

}  // namespace

TEST(StealChannel, PicksByPositionOrVolume)
{
    FakePlatform platform;
    auto clip = std::make_shared<SoundClip>(platform.sound(1000), std::make_shared<SoundClipParams>("s"), nullptr,
                                            &platform.juggler);
    // Builds one channel per start position. The immediate stop clears the previous set, so
    // indices in the result match the arguments. Time never advances, so each start is also the
    // channel's current position.
    auto channelsAt = [&](std::vector<double> starts, std::vector<double> volumes) {
        clip->stop(true);
        for (size_t i = 0; i < starts.size(); ++i) clip->play(volumes[i], 0, starts[i]);
        return clip->channels();
    };
    auto c = channelsAt({0, 0, 500}, {1, 1, 1});
    // Newest means the smallest position, and of two equal ones the first is taken.
    EXPECT_EQ(Utils::stealChannel(c, "StealNewest"), c[0]);
    c = channelsAt({500, 200, 500}, {1, 1, 1});
    // Oldest means the largest position; here the tie between the two at 500 goes to the last one.
    EXPECT_EQ(Utils::stealChannel(c, "StealOldest"), c[2]);
    c = channelsAt({0, 0, 0}, {0.5, 0.3, 0.3});
    // The tie at volume 0.3 goes to the first of the two.
    EXPECT_EQ(Utils::stealChannel(c, "StealQuietest"), c[1]);
    // A policy that names no way of stealing yields no channel, and so does an empty list.
    EXPECT_EQ(Utils::stealChannel(c, "None"), nullptr);
    EXPECT_EQ(Utils::stealChannel(c, "anything"), nullptr);
    EXPECT_EQ(Utils::stealChannel({}, "StealOldest"), nullptr);
}

TEST_F(Manager, APlayAtTheLimitStealsTheChannelFurthestIn)
{
    settings("<sound id=\"click\" path=\"a.mp3\" preload=\"1\"/>", {"click"});
    // 35 is the default limit. All plays start within 350 ms, so none of the one-second sounds has
    // ended when the next play comes.
    for (int i = 0; i < 35; ++i) {
        ASSERT_TRUE(manager.playSound("click"));
        platform.advance(10);
    }
    auto first = platform.plays()[0];
    EXPECT_TRUE(manager.playSound("click"));
    // The first play is 350 ms in, further than the others, so it makes room and the total stays
    // at 35.
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(platform.playing().size(), 35u);
    EXPECT_EQ(manager.getSound("click")->numChannels(), 35);
}

TEST_F(Manager, LimitsByPolicy)
{
    settings("<sound id=\"none\" path=\"a.mp3\" maxPlaybacks=\"2\" maxPlaybacksBehavior=\"None\"/>"
             "<sound id=\"never\" path=\"b.mp3\" maxPlaybacks=\"0\" maxPlaybacksBehavior=\"None\"/>"
             "<sound id=\"one\" path=\"c.mp3\" maxPlaybacks=\"0\" maxPlaybacksBehavior=\"StealNewest\"/>"
             "<sound id=\"free\" path=\"d.mp3\" maxPlaybacks=\"1\" maxPlaybacksBehavior=\"Whatever\"/>",
             {"none", "never", "one", "free"});
    EXPECT_TRUE(manager.playSound("none"));
    EXPECT_TRUE(manager.playSound("none"));
    // With None a play over the limit is refused rather than making room.
    EXPECT_EQ(manager.playSound("none"), nullptr);
    EXPECT_EQ(manager.playSound("never"), nullptr);
    // At limit 0 with a stealing policy each play replaces the one before it, so one channel is
    // left. With None the same limit blocks every play.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(manager.playSound("one"));
    EXPECT_EQ(manager.getSound("one")->numChannels(), 1);
    // An unknown policy finds nothing to steal yet does not refuse the play, so the limit of 1 has
    // no effect.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(manager.playSound("free"));
    EXPECT_EQ(manager.getSound("free")->numChannels(), 4);
}

TEST_F(Manager, FamiliesPlayTheirVariantsInTurn)
{
    settings("<params id=\"seq\" playBehavior=\"sequence\" maxPlaybacks=\"2\" maxPlaybacksBehavior=\"None\"/>"
             "<params id=\"shuf\" playBehavior=\"shuffle\"/>",
             {"seq#10", "seq#1", "seq#2", "shuf#1", "shuf#2", "shuf#3", "rnd#1", "rnd#2"});
    // The family's own limit counts the channels of all its variants.
    EXPECT_TRUE(manager.playSound("seq"));
    EXPECT_TRUE(manager.playSound("seq"));
    EXPECT_EQ(manager.playSound("seq"), nullptr);
    // A full variant name returns that very clip, so these lookups do not move the family's queue
    // on.
    EXPECT_EQ(manager.getSound("seq#1")->numChannels() + manager.getSound("seq#2")->numChannels() +
                  manager.getSound("seq#10")->numChannels(),
              2);

    std::set<ISoundClip*> pass;
    // Asking for the family name takes the next variant from the queue even though nothing is
    // played; three calls make one full pass.
    for (int i = 0; i < 3; ++i) pass.insert(manager.getSound("shuf").get());
    EXPECT_EQ(pass.size(), 3u);

    // Without params: at random with repeats and no common limit.
    draw = 0.1;
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(manager.playSound("rnd"));
    // Forty is above the default limit of 35, so a total of 40 shows that no channel was stolen.
    EXPECT_EQ(manager.getSound("rnd#1")->numChannels() + manager.getSound("rnd#2")->numChannels(), 40);
}

TEST_F(Manager, SequenceFollowsNumericKeys)
{
    settings("<params id=\"s\" playBehavior=\"sequence\"/>", {"s#10", "s#2", "s#1"});
    std::vector<ISoundClip*> order;
    for (int i = 0; i < 6; ++i) order.push_back(manager.getSound("s").get());
    auto one = manager.getSound("s#1").get(), two = manager.getSound("s#2").get(), ten = manager.getSound("s#10").get();
    // The sounds were registered as 10, 2, 1; the expected order follows the numeric keys and then
    // starts again.
    EXPECT_EQ(order, (std::vector<ISoundClip*>{one, two, ten, one, two, ten}));
}

TEST_F(Manager, ARemovedVariantLeavesItsFamily)
{
    settings("<params id=\"f\" playBehavior=\"sequence\"/>", {"f#1", "f#2"});
    manager.removeSound("f#1");
    // The queue must skip the removed variant; all three plays land on f#2.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(manager.playSound("f"));
    EXPECT_EQ(manager.getSound("f#2")->numChannels(), 3);
    manager.removeSound("f#2");
    lines.clear();
    // Once its last variant is gone the family is unknown, and playing it is reported like any
    // missing sound.
    EXPECT_EQ(manager.playSound("f"), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"Sound Cannot play sound f. Sound not found."});
}

TEST_F(Manager, MuteAndVolumeEventsPerType)
{
    settings("", {});
    // A mute call sends an event even when the state stays the same, so two equal calls count
    // twice. Setting the volume to the value it already has sends none.
    EXPECT_EQ(events(SoundClipEvent::MUTE_CHANGED,
                     [&] {
                         manager.muteSoundType(0, true);
                         manager.muteSoundType(0, true);
                     }),
              2);
    EXPECT_EQ(events(SoundClipEvent::VOLUME_CHANGED, [&] { manager.setSoundTypeVolume(0, 1); }), 0);
    // Type -1 addresses all three types and sends one event for each.
    EXPECT_EQ(events(SoundClipEvent::MUTE_CHANGED, [&] { manager.muteSoundType(-1, false); }), 3);
    EXPECT_EQ(events(SoundClipEvent::VOLUME_CHANGED, [&] { manager.setSoundTypeVolume(-1, 0.5); }), 3);
    EXPECT_DOUBLE_EQ(manager.getSoundTypeVolume(2), 0.5);

    // Types outside the table change nothing and send nothing.
    EXPECT_EQ(events(SoundClipEvent::MUTE_CHANGED,
                     [&] {
                         manager.muteSoundType(3, true);
                         manager.toggleSoundType(-7);
                     }),
              0);
    EXPECT_FALSE(manager.isSoundTypeMuted(3));
    // Reading a type outside the table gives neutral values: not muted, volume 1.
    EXPECT_DOUBLE_EQ(manager.getSoundTypeVolume(9), 1);
}

TEST_F(Manager, ToggleOfAllTypesToggles)
{
    settings("", {});
    manager.toggleSoundType(-1);
    // For -1 the answer is true only when every type is muted.
    EXPECT_TRUE(manager.isSoundTypeMuted(-1));
    manager.toggleSoundType(-1);
    EXPECT_FALSE(manager.isSoundTypeMuted(0) || manager.isSoundTypeMuted(1) || manager.isSoundTypeMuted(2));
    manager.muteSoundType(1, true);
    EXPECT_FALSE(manager.isSoundTypeMuted(-1));
    // With only type 1 muted the whole does not count as muted, so the toggle mutes everything
    // instead of unmuting type 1.
    manager.toggleSoundType(-1);
    EXPECT_TRUE(manager.isSoundTypeMuted(-1));
}

TEST_F(Manager, MutingATypeSilencesItsPlayingSoundsWithoutARestart)
{
    settings("<sound id=\"backgroundMusic\" path=\"m.mp3\" type=\"0\" volume=\"0\"/>", {"backgroundMusic"});
    // The arguments after the name are start, volume and loops. The explicit 0.5 replaces the
    // settings' volume of 0, and -1 repeats until stopped.
    manager.playSound("backgroundMusic", 0, 0.5, -1);
    platform.advance(300);
    manager.muteSoundType(0, true);
    EXPECT_DOUBLE_EQ(platform.plays()[0]->soundTransform().volume, 0);
    platform.advance(300);
    manager.muteSoundType(0, false);
    // The volume returns on the same platform play, which shows that muting only silenced it.
    EXPECT_DOUBLE_EQ(platform.plays()[0]->soundTransform().volume, 0.5);
    EXPECT_EQ(platform.plays().size(), 1u);
    platform.advance(3000);
    // After 3600 ms in all, plays have started at 0, 1000, 2000 and 3000.
    EXPECT_EQ(platform.plays().size(), 4u) << "it loops on";

    manager.muteSoundType(0, true);
    manager.playSound("backgroundMusic", 0, 0.5, -1);
    EXPECT_DOUBLE_EQ(platform.plays().back()->soundTransform().volume, 0) << "a later play takes the state";
}

TEST_F(Manager, DefaultsOfAPlay)
{
    settings("<sound id=\"quiet\" path=\"q.mp3\" volume=\"60\" loops=\"0\" pan=\"0.5\"/>", {"quiet"});
    auto channel = manager.playSound("quiet", 0, 0);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.6) << "volume 0 means the sound's own";
    EXPECT_DOUBLE_EQ(platform.plays()[0]->soundTransform().pan, 0.5);
    platform.advance(5500);
    // Starts at 0, 1000 and so on up to 5000 make six plays within 5500 ms.
    EXPECT_EQ(platform.plays().size(), 6u) << "loops 0 repeats until stopped";
    manager.stopSound("quiet");
    EXPECT_TRUE(platform.playing().empty());
}

TEST_F(Manager, LookupsThatFailAreReported)
{
    settings("", {"a"});
    lines.clear();
    manager.removeSound("missing");
    manager.stopSound("missing");
    manager.addSoundWithoutParams(platform.sound(10), "a");
    // The second registration under the same name is refused, so the count stays at one.
    EXPECT_EQ(manager.getNumSounds(), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Sound Cannot remove sound missing. Sound not found.",
                                               "Sound Cannot stop sound missing. Sound not found.",
                                               "Sound Cannot add sound a. Sound already exists."}));
}

TEST_F(Manager, PauseAndResumeByNameAndByType)
{
    settings("<sound id=\"m\" path=\"m.mp3\" type=\"1\"/>", {"m", "e"});
    manager.playSound("m");
    manager.playSound("e");
    platform.advance(300);
    // Only m has type 1; e has no settings entry and keeps the default type 0, so it plays on.
    manager.pauseAllSounds(1);
    EXPECT_EQ(platform.playing().size(), 1u);
    manager.resumeSound("m");
    EXPECT_EQ(platform.playing().size(), 2u);
    EXPECT_DOUBLE_EQ(platform.plays().back()->start(), 300);
    EXPECT_EQ(manager.getNumSounds(1), 1);
    manager.stopAllSounds();
    EXPECT_TRUE(platform.playing().empty());
}

TEST_F(Manager, PacksAndOtherSoundsNeedInitialize)
{
    SoundManager fresh(nullptr, &platform.juggler);
    EXPECT_THROW(fresh.loadSoundsPack(2), std::exception);
    EXPECT_THROW(fresh.loadOtherSounds(), std::exception);
    settings("", {});
    int packs = 0;
    manager.addEventListener(SoundManagerEvent::SOUNDS_PACK_LOADED, [&](platform::events::Event& e) {
        // Adding up the numbers lets the single value 7 show both that one event came and which
        // pack it named.
        packs += e.data<SoundManagerEvent::SoundsPackLoaded>()->packNumber;
    });
    manager.loadSoundsPack(7);
    EXPECT_EQ(packs, 7);
}

TEST_F(Manager, MissingSettingsLeaveTheGameSilentWithAWarning)
{
    pugi::xml_document nothing;
    // Even an empty document must end in INITIALIZED, so that code waiting for the event can go
    // on.
    int initialized = events(SoundManagerEvent::INITIALIZED, [&] { manager.initialize(nothing); });
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(lines, std::vector<std::string>{"Warning :: there are no sound settings; the game runs silent"});
    EXPECT_EQ(manager.playSound("buttonClick"), nullptr);
}
