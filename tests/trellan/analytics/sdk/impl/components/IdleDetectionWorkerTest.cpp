/*
 * Measures when an idle detector queues its "Idle" event while the rig's clock is moved on in
 * steps of one second. A helper collects the event times, and the tests compare them with the
 * timeout of 300 seconds, which shows up as a report after 305.
 */
#include "trellan/analytics/sdk/impl/components/IdleDetectionWorker.h"

#include "support/trellan/ComponentRig.h"
#include "trellan/analytics/sdk/impl/background/AnalyticsTimer.h"
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"

#include <gtest/gtest.h>

namespace {

using trellan::analytics::sdk::impl::background::AnalyticsTimer;
using trellan::analytics::sdk::impl::components::IdleDetectionWorker;

// The clock times at which "Idle" was queued during the run (to the second). The wall clock
// stands still: only the runtime's clock moves.
std::vector<int64_t> idleTimes(support::trellan::ComponentRig& rig, int64_t ms)
{
    std::vector<int64_t> times;
    for (int64_t done = 0; done < ms; done += 1000) {
        rig.run(1000);
        // Emptying the queue after each second ties a message to the step that queued it; the time
        // noted is the end of that step.
        for (const auto& message : rig.taken()) {
            EXPECT_EQ(message.eventName, "Idle");
            const auto* timeout = message.payload.find("IdleTimeout");
            // A missing key is compared as an empty text, so the check fails instead of following
            // a null pointer.
            EXPECT_EQ(timeout ? trellan::analytics::sdk::impl::model::Payload::textOf(*timeout) : "", "300");
            times.push_back(rig.clock.now());
        }
    }
    return times;
}

TEST(IdleDetectionWorkerTest, IdleAfterFiveQuietMinutesAndThenAboutEvery305Seconds)
{
    support::trellan::ComponentRig rig;
    IdleDetectionWorker worker(core::analytic::Settings::DEFAULT_IDLE_TIMEOUT, std::make_shared<AnalyticsTimer>(),
                               rig.clock);
    worker.initialize(rig.manager);
    // The second report comes another 305 seconds after the first, at 610000. A third would need
    // 915000, which is past the end of the run.
    EXPECT_EQ(idleTimes(rig, 700000), (std::vector<int64_t>{305000, 610000}));
}

TEST(IdleDetectionWorkerTest, ActivityPutsItOffAndATimeoutOfZeroTurnsItOff)
{
    support::trellan::ComponentRig rig;
    IdleDetectionWorker worker(core::analytic::Settings::DEFAULT_IDLE_TIMEOUT, std::make_shared<AnalyticsTimer>(),
                               rig.clock);
    worker.initialize(rig.manager);
    rig.run(200000);
    rig.manager->activity();
    // Activity at 200000 restarts the wait, so the report comes at 200000 + 305000 = 505000. The
    // run ends at 720000, before the next one at 810000.
    EXPECT_EQ(idleTimes(rig, 520000), (std::vector<int64_t>{505000}));

    support::trellan::ComponentRig off;
    IdleDetectionWorker never(0, std::make_shared<AnalyticsTimer>(), off.clock);
    never.initialize(off.manager);
    // With the default timeout this run would be long enough for three reports.
    EXPECT_TRUE(idleTimes(off, 1000000).empty());
}

}  // namespace
