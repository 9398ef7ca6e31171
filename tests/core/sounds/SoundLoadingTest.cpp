/*
 * Follows sounds from their settings entries through loading and decoding to playback, and covers
 * what happens when a step fails. The fixture writes files to a temporary folder, feeds the
 * manager a small settings document and pumps until the expected event arrives. The preload
 * attribute decides the path: 1 loads during initialization, 0 waits for the first play or a
 * request for the other sounds, and a higher number or none waits for its pack to be asked for.
 * Trace lines, logged errors and the fake platform's list of plays show the result. The last test
 * checks the module that publishes the manager.
 */
#include "core/ApplicationContext.h"
#include "core/assets/AssetsModule.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/logger/ErrorLog.h"
#include "core/sounds/SoundModule.h"
#include "core/sounds/SoundModuleInfo.h"
#include "core/sounds/soundManager/SoundClip.h"
#include "core/sounds/soundManager/SoundManager.h"
#include "core/sounds/soundManager/SoundManagerEvent.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundFactory.h"
#include "platform/base/Trace.h"
#include "platform/runtime/Scheduler.h"
#include "support/net/NetPumping.h"
#include "support/net/TempDir.h"
#include "support/sounds/SoundsFakePlatform.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace core::sounds::soundManager;
using core::sounds::SoundModule;
using platform::events::Event;
using support::net::pumpUntil;

namespace {

// A 16-bit mono RIFF WAVE file of the given rate holding dataBytes of silence.
std::vector<uint8_t> wavFile(uint32_t rate, uint32_t dataBytes)
{
    // The RIFF size in bytes 4 to 7 is left 0, which the reader used by these tests accepts.
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0,  0, 0, 0, 'W', 'A', 'V', 'E',
                                'f', 'm', 't', ' ', 16, 0, 0, 0, 1,   0,   1,   0};
    auto put32 = [&](uint32_t v) {
        // Lowest byte first: 8000 is 0x1F40 and becomes 40 1F 00 00.
        for (int shift = 0; shift < 32; shift += 8) wav.push_back(static_cast<uint8_t>(v >> shift));
    };
    put32(rate);
    // Bytes per second: one channel of two-byte samples.
    put32(rate * 2);
    wav.insert(wav.end(), {2, 0, 16, 0, 'd', 'a', 't', 'a'});
    put32(dataBytes);
    wav.resize(wav.size() + dataBytes, 0);
    return wav;
}

// A context whose file manager reads a temporary folder, and a manager over the fake platform
// whose "MP3" files say how long they are ("MP3:<ms>").
struct Loading : ::testing::Test {
    support::net::TempDir dir;
    core::ApplicationContext context;
    support::sounds::FakePlatform platform;
    // Built on platform, so it must stay declared after it.
    std::shared_ptr<support::sounds::FakeSoundFactory> factory =
        std::make_shared<support::sounds::FakeSoundFactory>(platform);
    std::unique_ptr<SoundManager> manager;
    int initialized = 0;
    std::vector<std::string> lines, errors;
    // The sink in place before the test, put back by TearDown().
    platform::base::TraceSink previous;

    void SetUp() override
    {
        auto params = std::make_shared<core::modules::ModuleParameters>();
        params->set(core::assets::AssetsModule::PARAM_BASE_URL, dir.path());
        context.addModule(std::make_shared<core::assets::AssetsModule>());
        context.initialize(params);
        manager = std::make_unique<SoundManager>(
            &context, &platform.juggler, [] { return 0.5; }, factory);
        manager->addEventListener(SoundManagerEvent::INITIALIZED, [this](Event&) { ++initialized; });
        // Installed after the context has started, so lines begins without the traces of that
        // start.
        previous = platform::base::setTraceSink([this](const std::string& line) { lines.push_back(line); });
        // A static hook that captures this fixture, so TearDown() has to clear it before the
        // fixture goes.
        core::common::logger::ErrorLog::callback = [this](const std::string& text) { errors.push_back(text); };
    }
    void TearDown() override
    {
        // Both hooks go first, so nothing traced or logged during the rest of the teardown reaches
        // the fixture's vectors.
        platform::base::setTraceSink(previous);
        core::common::logger::ErrorLog::callback = nullptr;
        // The manager was given a pointer to the context, so it goes before the context is shut
        // down.
        manager.reset();
        context.destroy();
    }
    // The text is the whole file: a length of 300 writes MP3:300, which the fake platform takes as
    // 300 ms.
    void file(const std::string& name, int lengthMs) { dir.write(name, "MP3:" + std::to_string(lengthMs)); }
    void start(const std::string& body)
    {
        pugi::xml_document doc;
        doc.load_string(("<sounds>" + body + "</sounds>").c_str());
        // The document dies when start() returns, while loads may still be running, so the manager
        // must not rely on its nodes afterwards.
        manager->initialize(doc);
    }
    bool waitForInitialized()
    {
        return pumpUntil([this] { return initialized > 0; });
    }
    // Matches whole lines, not parts of them.
    bool contains(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

}  // namespace

TEST_F(Loading, TheInitialBatchRegistersEverySound)
{
    file("assets/sounds/a.mp3", 300);
    file("assets/sounds/b.mp3", 400);
    // The second entry has no id and is registered as b, its file name without folder and suffix.
    start("<sound id=\"a\" path=\"assets/sounds/a.mp3\" preload=\"1\"/>"
          "<sound path=\"assets/sounds/b.mp3\" preload=\"1\"/>");
    EXPECT_EQ(initialized, 0) << "files arrive on a later pass";
    ASSERT_TRUE(waitForInitialized());
    EXPECT_EQ(manager->getNumSounds(), 2);
    EXPECT_TRUE(manager->playSound("a"));
    EXPECT_TRUE(manager->playSound("b")) << "named after its file";
}

TEST_F(Loading, SoundsOnlyOnDemandInitializeAtOnce)
{
    int progress = 0;
    manager->addEventListener(SoundManagerEvent::LOADING_PROGRESS, [&](Event& e) {
        EXPECT_EQ(initialized, 0);
        // Adds 1 for an event whose ratio is exactly 1. With nothing to preload, that event comes
        // first and INITIALIZED follows, both inside start().
        progress += e.data<SoundManagerEvent::LoadingProgress>()->ratio == 1;
    });
    // No such file was written, and none is needed: initialization does not wait for an on-demand
    // sound.
    start("<sound id=\"x\" path=\"assets/sounds/x.mp3\" preload=\"0\"/>");
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(initialized, 1);
}

TEST_F(Loading, AFailedFileLeavesTheOthersOfItsBatchRegistered)
{
    file("assets/sounds/good.mp3", 300);
    // gone.mp3 was not written. Its failure is logged once, and the batch still completes and
    // registers the other sound.
    start("<sound id=\"good\" path=\"assets/sounds/good.mp3\" preload=\"1\"/>"
          "<sound id=\"gone\" path=\"assets/sounds/gone.mp3\" preload=\"1\"/>");
    ASSERT_TRUE(waitForInitialized());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sound pack loading error:1"), std::string::npos);
    EXPECT_TRUE(manager->playSound("good"));
    EXPECT_EQ(manager->playSound("gone"), nullptr);
    EXPECT_TRUE(contains("Sound Cannot play sound gone. Sound not found."));
}

TEST_F(Loading, TwoIdsOfOnePathShareOneLoadAndKeepTheirOwnSettings)
{
    file("assets/sounds/a.mp3", 300);
    start("<sound id=\"one\" path=\"assets/sounds/a.mp3\" preload=\"1\" maxPlaybacks=\"1\" "
          "maxPlaybacksBehavior=\"None\"/>"
          "<sound id=\"two\" path=\"assets/sounds/a.mp3\" preload=\"1\"/>");
    ASSERT_TRUE(waitForInitialized());
    // Decoded once although two entries name the file.
    EXPECT_EQ(factory->decoded, 1);
    EXPECT_TRUE(manager->playSound("one"));
    // The first playback still runs and fills the limit of 1, so this one is refused. The limit
    // belongs to the id: two, on the same file, plays twice.
    EXPECT_EQ(manager->playSound("one"), nullptr);
    EXPECT_TRUE(manager->playSound("two"));
    EXPECT_TRUE(manager->playSound("two"));
}

TEST_F(Loading, AnOnDemandSoundPlaysOnceWhenItsFileArrives)
{
    file("assets/sounds/late.mp3", 300);
    start("<sound id=\"late\" path=\"assets/sounds/late.mp3\" preload=\"0\"/>");
    // Nothing is loaded yet, so the call starts the load and returns null; the sound plays by
    // itself once the file is there.
    EXPECT_EQ(manager->playSound("late", 0, 0.2), nullptr);
    // Drops whatever the first call traced, so the check below sees the second call alone.
    lines.clear();
    EXPECT_EQ(manager->playSound("late"), nullptr);
    EXPECT_TRUE(lines.empty()) << "silent while it loads";
    // Reports the sound as not found and leaves the pending play alone, which still starts below.
    manager->stopSound("late");
    EXPECT_TRUE(contains("Sound Cannot stop sound late. Sound not found."));
    ASSERT_TRUE(pumpUntil([&] { return !platform.plays().empty(); }));
    // Two requests made during the load end in one playback.
    ASSERT_EQ(platform.plays().size(), 1u);
    EXPECT_DOUBLE_EQ(platform.plays()[0]->soundTransform().volume, 1) << "with the defaults, not the first call's";
    EXPECT_TRUE(manager->playSound("late"));
}

TEST_F(Loading, AFailedOnDemandLoadIsReportedAndTriedAgain)
{
    start("<sound id=\"late\" path=\"assets/sounds/late.mp3\" preload=\"0\"/>");
    EXPECT_EQ(manager->playSound("late"), nullptr);
    // Waits for the warning of the failed load, so that the file written next can only help a new
    // one.
    ASSERT_TRUE(pumpUntil([&] {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("Warning :: ", 0) == 0; });
    }));
    file("assets/sounds/late.mp3", 300);
    // The failure ended the earlier load, so this call starts another instead of being taken as a
    // repeat during loading.
    EXPECT_EQ(manager->playSound("late"), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !platform.plays().empty(); }));
    EXPECT_TRUE(manager->playSound("late"));
}

TEST_F(Loading, PacksLoadOnRequest)
{
    file("assets/sounds/a.mp3", 300);
    file("assets/sounds/p.mp3", 300);
    file("assets/sounds/z.mp3", 300);
    start("<sound id=\"a\" path=\"assets/sounds/a.mp3\" preload=\"1\"/>"
          "<sound id=\"p\" path=\"assets/sounds/p.mp3\" preload=\"2\"/>"
          "<sound id=\"again\" path=\"assets/sounds/a.mp3\" preload=\"2\"/>"
          "<sound id=\"z\" path=\"assets/sounds/z.mp3\"/>");
    ASSERT_TRUE(waitForInitialized());
    std::vector<int> packs;
    manager->addEventListener(SoundManagerEvent::SOUNDS_PACK_LOADED, [&](Event& e) {
        packs.push_back(e.data<SoundManagerEvent::SoundsPackLoaded>()->packNumber);
    });
    // Pack 2 has not been loaded yet, so there is nothing to play.
    EXPECT_EQ(manager->playSound("p"), nullptr);
    manager->loadSoundsPack(2);
    EXPECT_TRUE(manager->playSound("again")) << "its file was loaded already: decoded at once";
    ASSERT_TRUE(pumpUntil([&] { return !packs.empty(); }));
    EXPECT_TRUE(manager->playSound("p"));
    // A pack already loaded and a pack without entries are both reported at once, with no pumping
    // in between.
    manager->loadSoundsPack(2);
    manager->loadSoundsPack(9);
    EXPECT_EQ(packs, (std::vector<int>{2, 2, 9}));

    EXPECT_EQ(manager->playSound("z"), nullptr) << "no preload: pack 0, not on demand";
    manager->loadSoundsPack(0);
    // The fourth report, after those for 2, 2 and 9.
    ASSERT_TRUE(pumpUntil([&] { return packs.size() == 4; }));
    EXPECT_TRUE(manager->playSound("z"));
}

TEST_F(Loading, TwoPacksMayLoadAtOnce)
{
    file("assets/sounds/p.mp3", 300);
    file("assets/sounds/q.mp3", 300);
    start("<sound id=\"p\" path=\"assets/sounds/p.mp3\" preload=\"2\"/>"
          "<sound id=\"q\" path=\"assets/sounds/q.mp3\" preload=\"3\"/>");
    std::vector<int> packs;
    manager->addEventListener(SoundManagerEvent::SOUNDS_PACK_LOADED, [&](Event& e) {
        packs.push_back(e.data<SoundManagerEvent::SoundsPackLoaded>()->packNumber);
    });
    // The second request comes while the first is still running. Either may finish first, so the
    // test waits for the number of reports and not for an order.
    manager->loadSoundsPack(2);
    manager->loadSoundsPack(3);
    ASSERT_TRUE(pumpUntil([&] { return packs.size() == 2; }));
    EXPECT_TRUE(manager->playSound("p"));
    EXPECT_TRUE(manager->playSound("q"));
}

TEST_F(Loading, LoadsStillRunningWhenTheManagerGoesCallNothing)
{
    using namespace core::assets;
    file("assets/sounds/a.mp3", 300);
    file("assets/sounds/late.mp3", 300);
    // The test keeps its own hold on the batch, so that it outlives the manager and can be started
    // afterwards.
    auto batch = std::make_shared<resourceManager::BatchResourceLoader>(
        *context.getRealization<resourceManager::IResourceManager>());
    pugi::xml_document doc;
    doc.load_string("<sounds><sound id=\"a\" path=\"assets/sounds/a.mp3\" preload=\"1\"/>"
                    "<sound id=\"late\" path=\"assets/sounds/late.mp3\" preload=\"0\"/></sounds>");
    manager->initialize(doc, batch);
    // Starts the on-demand load, which is then still open when the manager goes.
    manager->playSound("late");
    auto late = context.getRealization<fileManager::IFileManager>()->getFile("assets/sounds/late.mp3");
    ASSERT_TRUE(late);

    manager.reset();
    // The manager must have taken its listeners off both loads, since one left behind would be
    // called after the manager is gone.
    EXPECT_FALSE(batch->hasEventListener(Event::COMPLETE));
    EXPECT_FALSE(late->hasEventListener(Event::COMPLETE));
    batch->load();
    // Both loads run to their end here, the moment at which a leftover listener would fire.
    ASSERT_TRUE(pumpUntil([&] { return batch->isLoaded() && late->isLoaded(); }));
}

TEST_F(Loading, OtherSoundsLoadTogetherAndEndOnDemandLoading)
{
    file("assets/sounds/x.mp3", 300);
    start("<sound id=\"x\" path=\"assets/sounds/x.mp3\" preload=\"0\"/>");
    int others = 0;
    manager->addEventListener(SoundManagerEvent::OTHER_SOUND_LOADED, [&](Event&) { ++others; });
    manager->loadOtherSounds();
    // The on-demand sound is loaded without having been played and is reported once; after that a
    // play succeeds directly.
    ASSERT_TRUE(pumpUntil([&] { return others == 1; }));
    EXPECT_TRUE(manager->playSound("x"));
}

TEST_F(Loading, WavFilesAreReadWhateverTheCaseOfTheirSuffix)
{
    dir.write("assets/sounds/beep.WAV", wavFile(8000, 8000));  // half a second
    start("<sound id=\"beep\" path=\"assets/sounds/beep.WAV\" preload=\"1\"/>");
    ASSERT_TRUE(waitForInitialized());
    auto clip = std::dynamic_pointer_cast<SoundClip>(manager->getSound("beep"));
    ASSERT_TRUE(clip);
    // 8000 bytes are 4000 two-byte samples, which at 8000 a second last 500 ms.
    EXPECT_DOUBLE_EQ(clip->length(), 500);
}

TEST_F(Loading, AWavAtARateThePlatformRefusesIsNamedAndStaysSilent)
{
    platform::runtime::Scheduler scheduler(platform.clock);
    platform::audio::AudioEngine engine(scheduler, platform::audio::AudioEngine::Output::Silent);
    // Replaces the fixture's manager by one over the platform's own sound factory. The INITIALIZED
    // listener sat on the old manager, so it is added again.
    manager = std::make_unique<SoundManager>(
        &context, &platform.juggler, [] { return 0.5; }, std::make_shared<platform::audio::SoundFactory>(engine));
    manager->addEventListener(SoundManagerEvent::INITIALIZED, [this](Event&) { ++initialized; });
    // One sample per second: the header is built like that of the playable file, and only the rate
    // and the size differ.
    dir.write("assets/sounds/hum.wav", wavFile(1, 20000));
    start("<sound id=\"hum\" path=\"assets/sounds/hum.wav\" preload=\"1\"/>");
    ASSERT_TRUE(waitForInitialized());
    // The refused sound does not hold up initialization; it is left out of the registered ones.
    EXPECT_EQ(manager->getNumSounds(), 0);
    EXPECT_TRUE(contains("Warning :: the sound file assets/sounds/hum.wav does not decode"));
    manager.reset();  // its clips go before the engine
}

TEST_F(Loading, AnEntryWithoutPathTakesThePathBeforeIt)
{
    file("assets/sounds/a.mp3", 300);
    // The first entry has no earlier path to take over, so it is reported and skipped.
    start("<sound id=\"lost\" preload=\"1\"/>"
          "<sound id=\"a\" path=\"assets/sounds/a.mp3\" preload=\"1\"/>"
          "<sound id=\"same\" preload=\"1\"/>");
    ASSERT_TRUE(waitForInitialized());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Compares both ends of the line, since the entry's remaining XML stands between them.
        return line.rfind("Sound data <sound id=\"lost\"", 0) == 0 && line.ends_with("/> does not contains path!");
    }));
    // These are a and same, the latter playing the file of the entry before it.
    EXPECT_EQ(manager->getNumSounds(), 2);
    EXPECT_TRUE(manager->playSound("same"));
}

TEST(SoundModule, PublishesTheManagerAtOnce)
{
    core::ApplicationContext context;
    // The sound module names this one as its dependency, so the context needs both.
    context.addModule(std::make_shared<core::assets::AssetsModule>());
    context.addModule(std::make_shared<SoundModule>());
    context.initialize(std::make_shared<core::modules::ModuleParameters>());
    // Nothing was pumped since initialize(): the manager is published without waiting for sounds
    // to load.
    EXPECT_NE(context.getRealization<ISoundManager>(), nullptr);
    // The context finds the module by its registered name, which differs from the class name.
    auto module = context.getModule("SoundManagerModule");
    ASSERT_TRUE(module);
    EXPECT_EQ(module->getModuleInfo()->getVersion(), "1.0.3");
    EXPECT_EQ(module->getModuleInfo()->getDependencies(), std::vector<std::string>{"AssetsModule"});
    EXPECT_EQ(module->getInterfaces(), std::vector<std::string>{"core::sounds::soundManager::ISoundManager"});
    EXPECT_FALSE(module->getRealization("core::Other").has_value());
    context.destroy();
}
