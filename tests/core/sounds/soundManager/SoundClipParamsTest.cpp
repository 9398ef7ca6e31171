/*
 * Parses single sound elements into SoundClipParams and checks the resulting values: the volume
 * scale, the defaults, the conversion of each attribute and the range of types. Every case goes
 * through read, which diverts the trace output while deserializeXML runs, so a test can also count
 * the warnings a value causes.
 */
#include "core/sounds/soundManager/SoundClipParams.h"
#include "platform/base/Trace.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using core::sounds::soundManager::SoundClipParams;

namespace {

// Without a lines vector, trace output during the parse is dropped rather than printed.
std::shared_ptr<SoundClipParams> read(const std::string& attributes, std::vector<std::string>* lines = nullptr)
{
    pugi::xml_document doc;
    doc.load_string(("<sound " + attributes + "/>").c_str());
    auto params = std::make_shared<SoundClipParams>("id");
    auto previous = platform::base::setTraceSink([&](const std::string& line) {
        if (lines) lines->push_back(line);
    });
    params->deserializeXML(doc.first_child());
    // The temporary sink refers to this call's own parameter, so the previous sink must be back
    // before returning.
    platform::base::setTraceSink(previous);
    return params;
}

}  // namespace

TEST(SoundClipParams, VolumeAboveOneIsAPercentageAndIsClamped)
{
    // Up to 1 the value is a factor, above 1 a percentage: 1.5 becomes 1.5 / 100 = 0.015, and 150
    // becomes 1.5, which is clamped to 1. Text that is no number falls back to full volume.
    const std::pair<const char*, double> cases[] = {
        {"1", 1}, {"1.5", 0.015}, {"150", 1}, {"-3", 0}, {"60", 0.6}, {"0", 0}, {"0.6", 0.6}, {"loud", 1},
    };
    for (const auto& [text, volume] : cases)
        EXPECT_DOUBLE_EQ(read(std::string("volume=\"") + text + "\"")->volume(), volume) << text;
    EXPECT_DOUBLE_EQ(read("")->volume(), 1);
}

TEST(SoundClipParams, AbsentAttributesKeepTheDefaults)
{
    auto params = read("path=\"assets/sounds/a.mp3\"");
    EXPECT_EQ(params->name(), "id");
    EXPECT_EQ(params->type(), 0);
    EXPECT_EQ(params->maxPlaybacks(), 35);
    EXPECT_EQ(params->maxPlaybacksBehavior(), "StealOldest");
    EXPECT_EQ(params->loops(), 1u);
    EXPECT_EQ(params->playBehavior(), "NONE");
    EXPECT_DOUBLE_EQ(params->pan(), 0);
}

TEST(SoundClipParams, EveryAttributeIsRead)
{
    // The type is given as 1.9 to show that the fraction is cut off, not rounded.
    auto params = read("name=\"shown\" type=\"1.9\" volumeRand=\"0.2\" maxPlaybacks=\"4\" "
                       "maxPlaybacksBehavior=\"StealQuietest\" fadeIn=\"0.1\" fadeOut=\"0.3\" spawnIntensity=\"0.5\" "
                       "spawnIntensityRand=\"0.25\" loops=\"0\" pan=\"-0.4\" playBehavior=\"shuffle\"");
    EXPECT_EQ(params->name(), "shown");
    EXPECT_EQ(params->type(), 1);
    EXPECT_DOUBLE_EQ(params->volumeRand(), 0.2);
    EXPECT_EQ(params->maxPlaybacks(), 4);
    EXPECT_EQ(params->maxPlaybacksBehavior(), "StealQuietest");
    EXPECT_DOUBLE_EQ(params->fadeIn(), 0.1);
    EXPECT_DOUBLE_EQ(params->fadeOut(), 0.3);
    EXPECT_DOUBLE_EQ(params->spawnIntensity(), 0.5);
    EXPECT_DOUBLE_EQ(params->spawnIntensityRand(), 0.25);
    EXPECT_EQ(params->loops(), 0u);
    EXPECT_DOUBLE_EQ(params->pan(), -0.4);
    EXPECT_EQ(params->playBehavior(), "shuffle");
}

TEST(SoundClipParams, ATypeOutsideTheTableBecomesAnEffectWithAWarning)
{
    for (const char* type : {"3", "-1", "7"}) {
        std::vector<std::string> lines;
        EXPECT_EQ(read(std::string("type=\"") + type + "\"", &lines)->type(), 0) << type;
        ASSERT_EQ(lines.size(), 1u) << type;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(lines[0].rfind("Warning :: ", 0), 0u) << lines[0];
    }
}
