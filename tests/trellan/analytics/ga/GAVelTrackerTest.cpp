/*
 * Makes calls on a tracker that is not built yet and checks that they are kept, sent in their
 * order by build, and sent once. A second test fixes the JSON text of an event with and without
 * its optional parts.
 */
#include "trellan/analytics/ga/GAVelTracker.h"

#include "core/analytic/GAEvent.h"
#include "support/base/TraceLines.h"

#include <gtest/gtest.h>

namespace {

using trellan::analytics::ga::GAVelTracker;

TEST(GAVelTrackerTest, CallsBeforeTheBuildAreReplayedOnTheRealTracker)
{
    // The flag is static, so it is switched back as soon as the constructor has run; trackers made
    // later would see it otherwise.
    GAVelTracker::autobuild = false;
    GAVelTracker tracker("example.org", "UA-1");
    GAVelTracker::autobuild = true;
    int ready = 0;
    tracker.addEventListener(GAVelTracker::READY, [&](platform::events::Event&) { ++ready; });

    tracker.trackEvent("game", "start", std::nullopt, 3);
    tracker.trackPageview("IntroPage");
    EXPECT_FALSE(tracker.isReady());
    EXPECT_TRUE(tracker.hitRequest().sent().empty());

    support::base::TraceLines traces;
    tracker.build();
    // The repeated call must change nothing: one READY event, and two hits sent, not four.
    tracker.build();
    EXPECT_TRUE(tracker.isReady());
    EXPECT_EQ(ready, 1);
    const auto& sent = tracker.hitRequest().sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].at("ec"), "game");
    EXPECT_EQ(sent[0].at("ev"), "3");
    // A label of nullopt leaves its key out of the hit altogether.
    EXPECT_EQ(sent[0].count("el"), 0u);
    EXPECT_EQ(sent[1].at("dp"), "IntroPage");
    EXPECT_EQ(sent[1].at("tid"), "UA-1");
    EXPECT_EQ(
        traces.lines.front(),
        R"(VelHitRequest sended ::{"dh":"example.org","ea":"start","ec":"game","ev":"3","t":"event","tid":"UA-1"})");

    tracker.trackPageview("HelpPage");
    EXPECT_FALSE(tracker.hitRequest().events().hasEventListener("complete"));  // gone at the hit's end
}

TEST(GAVelTrackerTest, AnEventsJsonNamesANoneLabelAndValueAsNull)
{
    EXPECT_EQ(core::analytic::GAEvent("c", "a").toJson(), R"({"category":"c","action":"a","label":null,"value":null})");
    EXPECT_EQ(core::analytic::GAEvent("c", "a", "l", 2.5).toJson(),
              R"({"category":"c","action":"a","label":"l","value":2.5})");
}

}  // namespace
