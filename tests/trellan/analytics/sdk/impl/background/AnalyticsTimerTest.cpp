/*
 * Drives a timer on a clock that is moved by hand, so tick times can be checked exactly and
 * without waiting. Nothing fires by itself: a test advances the clock, then asks the scheduler to
 * run what has fallen due.
 */
#include "trellan/analytics/sdk/impl/background/AnalyticsTimer.h"

#include "platform/runtime/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using core::analytic::TimeSpan;
using trellan::analytics::sdk::impl::background::AnalyticsTimer;

TEST(AnalyticsTimerTest, TheNextTickComesOnePeriodAfterTheActionReturnedEvenAfterAnError)
{
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler(clock);
    AnalyticsTimer timer(scheduler);
    std::vector<int64_t> ticks;
    timer.init(
        [&](platform::events::Event&) {
            ticks.push_back(clock.now());
            clock.advance(300);  // a slow action
            throw std::runtime_error("ignored");
        },
        TimeSpan(1000));

    // Ten steps of 100 reach 1000 for the first tick. The action moves the clock on to 1300, so
    // the next tick is due at 2300; that one ends at 2600, which puts the third at 3600, on the
    // thirtieth step.
    for (int step = 0; step < 30; ++step) {
        clock.advance(100);
        scheduler.fireDueTimers();
    }
    EXPECT_EQ(ticks, (std::vector<int64_t>{1000, 2300, 3600}));

    timer.dispose();
    clock.advance(5000);
    scheduler.fireDueTimers();
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(AnalyticsTimerTest, AnActionMayDisposeOfItsTimer)
{
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler(clock);
    AnalyticsTimer timer(scheduler);
    int calls = 0;
    timer.init(
        [&](platform::events::Event&) {
            ++calls;
            // Called while the timer is still inside its own callback, so dispose() has to work
            // from there and also prevent the next tick.
            timer.dispose();
        },
        TimeSpan(100));
    for (int step = 0; step < 5; ++step) {
        clock.advance(100);
        scheduler.fireDueTimers();
    }
    EXPECT_EQ(calls, 1);
}

}  // namespace
