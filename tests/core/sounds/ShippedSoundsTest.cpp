/*
 * Loads the game's sound settings and checks each listed sound for length, peak level and quiet
 * edges. The manager first loads the sounds through the assets module; once it reports being
 * initialized, the test asks it for each clip's length and decodes the same file again from disk
 * to look at the samples. The final counts make sure that no sound was left out.
 */
#include "core/ApplicationContext.h"
#include "core/assets/AssetsModule.h"
#include "core/sounds/soundManager/SoundClip.h"
#include "core/sounds/soundManager/SoundManager.h"
#include "core/sounds/soundManager/SoundManagerEvent.h"
#include "platform/animation/Juggler.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/PcmDecoder.h"
#include "platform/audio/SoundFactory.h"
#include "platform/runtime/Scheduler.h"
#include "support/net/NetPumping.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

using namespace core::sounds::soundManager;

namespace {

std::vector<uint8_t> readFile(const std::string& path)
{
    // Binary mode stops newline translation. A file that cannot be opened gives an empty vector.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Range {
    // Peaks are linear, with 1 as full scale.
    double shortestMs, longestMs, lowestPeak;
};

// Effects are mastered near -3 dBFS, the music near -6 dBFS.
const Range EFFECT{30, 3000, 0.5};
// -3 dBFS is a peak of about 0.71 and -6 dBFS one of about 0.50, so both limits leave some 3 dB of
// slack.
const Range MUSIC{30000, 50000, 0.35};

}  // namespace

TEST(ShippedSounds, EverySoundOfTheSettingsLoadsAndIsMasteredInRange)
{
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler(clock);
    platform::audio::AudioEngine engine(scheduler, platform::audio::AudioEngine::Output::Silent);
    platform::animation::Juggler juggler;

    core::ApplicationContext context;
    auto params = std::make_shared<core::modules::ModuleParameters>();
    params->set(core::assets::AssetsModule::PARAM_BASE_URL, std::string(TAVVIX_GAME_DIR "/"));
    context.addModule(std::make_shared<core::assets::AssetsModule>());
    context.initialize(params);
    SoundManager manager(&context, &juggler, {}, std::make_shared<platform::audio::SoundFactory>(engine));

    pugi::xml_document settings;
    ASSERT_TRUE(settings.load_file(TAVVIX_GAME_DIR "/assets/config/sounds.xml"));
    int initialized = 0;
    manager.addEventListener(SoundManagerEvent::INITIALIZED, [&](platform::events::Event&) { ++initialized; });
    manager.initialize(settings);
    // Files arrive while events are pumped, so the clips can be asked for only after this.
    ASSERT_TRUE(support::net::pumpUntil([&] { return initialized > 0; }));
    EXPECT_EQ(initialized, 1);

    int sounds = 0;
    for (pugi::xml_node sound : settings.child("sounds").children("sound")) {
        ++sounds;
        std::string id = sound.attribute("id").value();
        const Range& range = id == "backgroundMusic" ? MUSIC : EFFECT;
        // Null both for a missing sound and for one of another class, so the test stops before
        // using it.
        auto clip = std::dynamic_pointer_cast<SoundClip>(manager.getSound(id));
        ASSERT_TRUE(clip) << id;
        EXPECT_GE(clip->length(), range.shortestMs) << id;
        EXPECT_LE(clip->length(), range.longestMs) << id;

        auto pcm = platform::audio::PcmDecoder::decodeMp3(
            readFile(TAVVIX_GAME_DIR "/" + std::string(sound.attribute("path").value())));
        ASSERT_TRUE(pcm) << id;
        float peak = 0;
        for (size_t i = 0; i < pcm->sampleCount(); ++i) peak = std::max(peak, std::fabs(pcm->sample(i)));
        EXPECT_LE(peak, 1.0f) << id;
        EXPECT_GE(peak, range.lowestPeak) << id;
        // Faded edges, give or take what the encoding smears into them.
        EXPECT_LT(std::fabs(pcm->sample(0)), 0.05f) << id << " starts without a click";
        EXPECT_LT(std::fabs(pcm->sample(pcm->sampleCount() - 1)), 0.05f) << id << " ends without a click";
    }
    // The loop would pass on an empty list, so the number is fixed: 17 entries read and 17 sounds
    // registered.
    EXPECT_EQ(sounds, 17);
    EXPECT_EQ(manager.getNumSounds(), 17);
    context.destroy();
}
