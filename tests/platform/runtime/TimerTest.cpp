/*
 * Tests Timer and Scheduler on a clock that moves only when told to. Each step() advances the
 * clock and then has the scheduler fire what has fallen due, and record() turns ticks and
 * completions into short strings, so one list shows order, counts and endings. The last test takes
 * the scheduler away while a timer still exists.
 */
#include "platform/runtime/Timer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::runtime;
using platform::events::Event;

namespace {

struct TimerTest : ::testing::Test {
    ManualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::string> fired;

    // A tick is logged as the name and the count, which already includes that tick, so the first
    // one of "a" reads "a1"; completion reads "a!". The listener refers to the timer, which must
    // therefore still exist when it fires.
    void record(Timer& timer, const std::string& name)
    {
        timer.addEventListener(Timer::TIMER, [this, name, &timer](Event&) {
            fired.push_back(name + std::to_string(timer.currentCount()));
        });
        timer.addEventListener(Timer::TIMER_COMPLETE, [this, name](Event&) { fired.push_back(name + "!"); });
    }
    void step(int64_t ms)
    {
        clock.advance(ms);
        scheduler.fireDueTimers();
    }
};

TEST_F(TimerTest, FiresInDueOrderWithRepeatCounts)
{
    // A repeat count of 0 means no end.
    Timer a(30, 2, scheduler), b(20, 3, scheduler), forever(50, 0, scheduler);
    record(a, "a");
    record(b, "b");
    record(forever, "f");
    a.start();
    b.start();
    forever.start();

    step(19);
    EXPECT_TRUE(fired.empty());
    // One late pass catches up every tick in time order: b20 a30 b40 f50 a60 b60.
    step(80);
    // At 60 ms a and b are due together and a comes first. Each completion follows directly after
    // the last tick of its own timer, before the other timer's tick.
    EXPECT_EQ(fired, (std::vector<std::string>{"b1", "a1", "b2", "f1", "a2", "a!", "b3", "b!"}));
    EXPECT_FALSE(a.running());
    EXPECT_EQ(a.currentCount(), 2);

    fired.clear();
    step(1000);
    // The clock goes from 99 to 1099 ms, which covers the ticks at 100, 150 and so on up to 1050:
    // 20 of them, or 21 with the one at 50.
    EXPECT_EQ(fired.size(), 20u);  // only the endless one goes on
    EXPECT_EQ(forever.currentCount(), 21);
}

TEST_F(TimerTest, StopResetAndRestart)
{
    Timer t(10, 3, scheduler);
    record(t, "t");
    t.start();
    step(10);
    t.stop();
    // Time that passes while the timer is stopped is not made up later: ten periods go by and the
    // count stays at 1.
    step(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"t1"}));

    t.start();  // resumes the count, a full period from now
    step(9);
    step(1);
    EXPECT_EQ(fired.back(), "t2");

    // Unlike stop(), this also clears the count, so the next start runs all three ticks again.
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    EXPECT_FALSE(t.running());
    t.start();
    step(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"t1", "t2", "t1", "t2", "t3", "t!"}));
}

TEST_F(TimerTest, ListenerMayDestroyOrRestartItsTimer)
{
    auto doomed = std::make_unique<Timer>(10, 1, scheduler);
    // The timer is destroyed inside its own dispatch, so nothing may touch it once the listener
    // returns, not even to send the completion its single tick would bring.
    doomed->addEventListener(Timer::TIMER, [&](Event&) { doomed.reset(); });
    doomed->start();

    Timer again(10, 1, scheduler);
    int completes = 0;
    bool restarted = false;
    again.addEventListener(Timer::TIMER, [&](Event&) {
        // Restarting only once lets the second tick complete; restarting on every tick would put
        // completion off forever.
        if (!restarted) {
            restarted = true;
            again.reset();
            again.start();
        }
    });
    again.addEventListener(Timer::TIMER_COMPLETE, [&](Event&) { ++completes; });
    again.start();

    step(10);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(completes, 0);  // restarted in its own tick: not complete yet
    step(10);
    EXPECT_EQ(completes, 1);
}

TEST(SchedulerTest, CurrentFallsBackWhenTheOverrideIsGone)
{
    ManualClock clock;
    // Holds the address for comparison only, as the scheduler behind it no longer exists at the
    // last check.
    const void* gone = nullptr;
    auto timer = [&] {
        Scheduler scheduler(clock);
        gone = &scheduler;
        Scheduler::setCurrent(&scheduler);
        EXPECT_EQ(&Scheduler::current(), &scheduler);
        auto t = std::make_unique<Timer>(10);
        t->start();
        // The timer is moved into the return value before the locals are destroyed, so it outlives
        // the scheduler it was started on.
        return t;
    }();
    // The scheduler died first: the timer is stopped and harmless, and current() is the default.
    EXPECT_FALSE(timer->running());
    timer->start();
    EXPECT_FALSE(timer->running());
    timer.reset();
    EXPECT_NE(static_cast<const void*>(&Scheduler::current()), gone);
}

}  // namespace
