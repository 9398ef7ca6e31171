/*
 * Follows a watcher that reports the window, input, screen and locale values once and from then on
 * only the ones that differ from the last report. The test keeps a fake screen that the rig and
 * the watcher also hold, changes its fields, lets the rig run for a period and takes the queued
 * messages. The checks rely on taken() handing over a message just once, since each of them counts
 * only what is new.
 */
#include "trellan/analytics/sdk/impl/components/EnvironmentWatcher.h"

#include "support/trellan/ComponentRig.h"
#include "trellan/analytics/sdk/impl/background/AnalyticsTimer.h"
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"

#include <gtest/gtest.h>

namespace {

using trellan::analytics::sdk::impl::background::AnalyticsTimer;
using trellan::analytics::sdk::impl::components::EnvironmentWatcher;
using trellan::analytics::sdk::impl::model::EventMessage;

// A screen that the test turns and resizes.
class TurningScreen : public support::trellan::FakeEnvironment {
public:
    core::analytic::ScreenOrientation screenOrientation() const override
    {
        return landscape ? core::analytic::ScreenOrientation::Landscape()
                         : core::analytic::ScreenOrientation::Portrait();
    }
    std::string screenResolution() const override { return resolution; }

    bool landscape = false;
    std::string resolution = "1920x1080";
};

// The payload's entries before the common keys, as "Key=text".
std::vector<std::string> reported(const EventMessage& message)
{
    std::vector<std::string> out;
    for (const auto& [key, value] : message.payload.entries()) {
        // The watcher's own entries come first in the payload, so stopping at the first common key
        // leaves exactly what was reported.
        if (key == "UserId") break;
        out.push_back(key + "=" + trellan::analytics::sdk::impl::model::Payload::textOf(value));
    }
    return out;
}

TEST(EnvironmentWatcherTest, FirstAllFiveValuesThenOnlyWhatChanged)
{
    auto screen = std::make_shared<TurningScreen>();
    support::trellan::ComponentRig rig(screen);
    EnvironmentWatcher watcher(screen, std::make_shared<AnalyticsTimer>(), core::analytic::TimeSpan(1000));
    // The first report is queued by initialize() itself, before the clock has moved.
    watcher.initialize(rig.manager);

    auto first = rig.taken();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].eventName, "EnvironmentChanged");
    EXPECT_EQ(reported(first[0]),
              (std::vector<std::string>{"WindowState=Window", "InputState=Touch", "ScreenResolution=1920x1080",
                                        "ScreenOrientation=Portrait", "Locale="}));
    EXPECT_EQ(*first[0].payload.find("EventNumber"), trellan::analytics::sdk::impl::model::PayloadValue(int64_t{0}));

    // Five periods pass without a change, and none of them may queue an event, not even one
    // without values.
    rig.run(5000);
    EXPECT_TRUE(rig.taken().empty());

    screen->landscape = true;
    rig.run(1000);
    auto turned = rig.taken();
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(reported(turned[0]), std::vector<std::string>{"ScreenOrientation=Landscape"});

    // Two changes within one period arrive as one message. Its entries follow the order of the
    // first report, not of these assignments: resolution comes before orientation.
    screen->landscape = false;
    screen->resolution = "1280x720";
    rig.run(1000);
    auto both = rig.taken();
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(reported(both[0]), (std::vector<std::string>{"ScreenResolution=1280x720", "ScreenOrientation=Portrait"}));

    rig.run(3000);
    EXPECT_TRUE(rig.taken().empty());
}

}  // namespace
