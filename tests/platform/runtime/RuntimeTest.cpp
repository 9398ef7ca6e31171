/*
 * Drives Runtime one pass at a time on a hand-moved clock and checks the order of the phases, how
 * far animations move, what becomes of exceptions and which runtime is current. Callbacks append
 * to a log shared with the stage, and error traces are captured as lines, so both can be compared
 * in order. Only the last test uses a real clock and the run() loop.
 */
#include "platform/runtime/Runtime.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Error.h"
#include "platform/base/Trace.h"
#include "platform/net/NetPump.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timer.h"
#include "support/base/TraceLines.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform::runtime;
using platform::animation::Juggler;
using platform::events::Event;

namespace {

class RecordingStage : public Stage {
public:
    explicit RecordingStage(std::vector<std::string>& log) : Stage(682, 1024), _log(log) {}
    void pollEvents() override { _log.push_back("input"); }

private:
    std::vector<std::string>& _log;
};

// Members are built from top to bottom and destroyed in reverse. The stage keeps a reference to
// log, and runtime is built from clock and stage, so each has to stay below what it uses.
struct RuntimeTest : ::testing::Test {
    std::vector<std::string> log;
    support::base::TraceLines capture;
    std::vector<std::string>& traces = capture.lines;
    ManualClock clock{1000};
    RecordingStage stage{log};
    Runtime runtime{clock, stage};

    // The main juggler outlives the fixture, so a tween or delayed call left in it would carry
    // references to this test's locals into the next test.
    void TearDown() override { Juggler::main().purge(); }
};

TEST_F(RuntimeTest, PassRunsItsPhasesInOrder)
{
    Timer timer(10, 1);
    timer.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("timer"); });
    timer.start();
    // 0.01 s equals the timer's 10 ms, so one advance makes both due and their order in the log
    // comes from the phases alone. The callbacks are also registered in another order than the one
    // expected.
    Juggler::main().delayCall([&] { log.push_back("juggler"); }, 0.01);
    platform::net::NetPump::post([&] { log.push_back("load"); });
    runtime.addPollTask([&] { log.push_back("task"); });
    stage.addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("enterFrame"); });
    runtime.setRenderHook([&] { log.push_back("render"); });

    clock.advance(10);
    runtime.stepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "load", "task", "timer", "juggler", "enterFrame", "render"}));
    EXPECT_EQ(runtime.frameCount(), 1);
}

TEST_F(RuntimeTest, JugglerMovesByTheClocksTimeBetweenPasses)
{
    double value = 0;
    auto tween = std::make_shared<platform::animation::Tween>(&value, 1.0, platform::animation::Transitions::linear);
    tween->animate(&value, 100);
    Juggler::main().add(tween);

    runtime.stepFrame();  // no time has passed since the runtime was made
    EXPECT_DOUBLE_EQ(value, 0);
    clock.advance(250);
    runtime.stepFrame();
    EXPECT_DOUBLE_EQ(value, 25);
    // The tween has now had 1250 ms of its 1 s, yet the value stops at 100 and the finished tween
    // leaves the juggler.
    clock.advance(1000);
    runtime.stepFrame();
    EXPECT_DOUBLE_EQ(value, 100);
    EXPECT_FALSE(Juggler::main().contains(tween.get()));
}

TEST_F(RuntimeTest, ThrowingCallbacksAreTracedAndTheRestRuns)
{
    Timer timer(10, 2);
    int ticks = 0;
    timer.addEventListener(Timer::TIMER, [&](Event&) {
        ++ticks;
        throw std::runtime_error("timer broke");
    });
    timer.start();
    Juggler::main().delayCall([] { throw std::logic_error("tween broke"); }, 0);
    int framesSeen = 0;
    stage.addEventListener(Event::ENTER_FRAME, [&](Event&) { throw platform::base::Error("frame broke"); });
    stage.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++framesSeen; });
    // An int is no std::exception and has no what(), so this covers the path that can trace only
    // the type.
    runtime.setRenderHook([] { throw 42; });

    // 20 ms covers both 10 ms ticks of the timer, so the first pass fires it twice and the second
    // tick shows that a throw does not stop the timer.
    clock.advance(20);
    runtime.stepFrame();
    runtime.stepFrame();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(framesSeen, 2);
    // The first pass traces five errors in phase order: two ticks, the delayed call, the frame
    // listener and the render hook. The listener and the hook throw again in the second pass, so
    // there may be more lines than these.
    ASSERT_GE(traces.size(), 5u);
    EXPECT_EQ(traces[0], "Error :: std::runtime_error: timer broke");
    EXPECT_EQ(traces[1], "Error :: std::runtime_error: timer broke");
    EXPECT_EQ(traces[2], "Error :: std::logic_error: tween broke");
    EXPECT_EQ(traces[3], "Error :: platform::base::Error: frame broke");
    EXPECT_EQ(traces[4], "Error :: int: (no message)");
}

TEST_F(RuntimeTest, OutsideThePumpListenerErrorsReachTheCaller)
{
    // Catching and tracing belong to the pass; a direct dispatch lets the exception through.
    stage.addEventListener("x", [](Event&) { throw std::runtime_error("direct"); });
    EXPECT_THROW(stage.dispatchEventWith("x"), std::runtime_error);
}

TEST_F(RuntimeTest, IsCurrentAndOwnsTheCurrentScheduler)
{
    EXPECT_EQ(Runtime::current(), &runtime);
    EXPECT_EQ(&Scheduler::current(), &runtime.scheduler());
    {
        ManualClock other;
        Stage otherStage(10, 10);
        // A new runtime takes over as current when it is built, and its end at the closing brace
        // gives both the runtime and the scheduler back to the outer one.
        Runtime inner(other, otherStage);
        EXPECT_EQ(Runtime::current(), &inner);
    }
    EXPECT_EQ(Runtime::current(), &runtime);
    EXPECT_EQ(&Scheduler::current(), &runtime.scheduler());
}

TEST_F(RuntimeTest, PollTaskMayRemoveItself)
{
    int runs = 0;
    // Declared before the task because the lambda captures it by reference; it has its value by
    // the time a pass first runs the task.
    platform::events::ListenerToken token = 0;
    token = runtime.addPollTask([&] {
        ++runs;
        runtime.removePollTask(token);
    });
    runtime.stepFrame();
    runtime.stepFrame();
    EXPECT_EQ(runs, 1);
}

TEST(RuntimeRunTest, RunStopsWhenTheStageAsksToClose)
{
    SystemClock clock;
    Stage stage(10, 10);
    Runtime runtime(clock, stage);
    int frames = 0;
    stage.addEventListener(Event::ENTER_FRAME, [&](Event&) {
        // The close request is what ends run(), and the exact count of 3 shows that no further
        // frame is sent after it.
        if (++frames == 3) stage.requestClose();
    });
    runtime.run();
    EXPECT_EQ(frames, 3);
}

}  // namespace
