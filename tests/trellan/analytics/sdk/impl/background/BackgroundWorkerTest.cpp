/*
 * Checks a worker that queues actions and runs them on scheduler ticks within a time budget, and a
 * switch in front of it that cancels actions instead of queueing them. The fixture holds one clock
 * and one scheduler for the workers of a test; the queued lambdas append to ran, and the test
 * calls tick() and compares the order. Each invoke() hands back an action object whose status,
 * stored exception and completion listeners tell how the action ended.
 */
#include "trellan/analytics/sdk/impl/background/BackgroundWorker.h"

#include "platform/runtime/Scheduler.h"
#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"
#include "trellan/analytics/sdk/impl/background/SilentModeKillSwitch.h"
#include "trellan/analytics/sdk/impl/environment/DeviceEnvironment.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using core::analytic::AsyncStatus;
using trellan::analytics::sdk::impl::background::BackgroundWorker;
using trellan::analytics::sdk::impl::background::SilentModeKillSwitch;

class BackgroundWorkerTest : public ::testing::Test {
protected:
    void tick()
    {
        // A full SLEEP_TIME is added to whatever time the actions themselves spent, so the next
        // round is due even when it is counted from the end of the last one.
        clock.advance(BackgroundWorker::SLEEP_TIME);
        scheduler.fireDueTimers();
    }

    platform::runtime::ManualClock clock;
    // Initialised from clock, so it must stay declared after it.
    platform::runtime::Scheduler scheduler{clock};
    std::vector<int> ran;
};

TEST_F(BackgroundWorkerTest, ActionsRunOnTheNextTickInCallOrder)
{
    BackgroundWorker worker(false, BackgroundWorker::RUN_ACTION_TIME, BackgroundWorker::SLEEP_TIME, scheduler);
    std::vector<std::shared_ptr<core::analytic::IAsyncAction>> actions;
    // The lambda copies i, because the loop variable is gone by the time the tick runs the action.
    for (int i = 1; i <= 3; ++i) actions.push_back(worker.invoke([this, i] { ran.push_back(i); }));
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(actions[0]->status(), AsyncStatus::Started);

    tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    for (const auto& action : actions) EXPECT_EQ(action->status(), AsyncStatus::Completed);
}

TEST_F(BackgroundWorkerTest, ATickStopsOnceItHasSpentItsBudget)
{
    BackgroundWorker worker(false, BackgroundWorker::RUN_ACTION_TIME, BackgroundWorker::SLEEP_TIME, scheduler);
    for (int i = 1; i <= 5; ++i)
        worker.invoke([this, i] {
            clock.advance(20);
            ran.push_back(i);
        });
    // Queued from inside an action: waits for the next tick.
    worker.invoke([this, &worker] { worker.invoke([this] { ran.push_back(99); }); });

    tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));  // 20 ms, then 40 ms crosses the 30 ms budget
    tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    // Action 5 spends 20 ms, so the queueing action still fits into this tick. Its own addition,
    // 99, waits although budget is left: a tick does not take up what is queued while it runs.
    tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
    tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5, 99}));
}

TEST_F(BackgroundWorkerTest, ErrorsStayInTheActionOutsideDebugModeAndReachTheCallerInIt)
{
    BackgroundWorker queued(false, BackgroundWorker::RUN_ACTION_TIME, BackgroundWorker::SLEEP_TIME, scheduler);
    auto failing = queued.invoke([] { throw std::runtime_error("broken"); });
    int heard = 0;
    failing->addCompleteListener([&] { ++heard; });
    tick();
    EXPECT_EQ(failing->status(), AsyncStatus::Exception);
    EXPECT_THROW(std::rethrow_exception(failing->exception()), std::runtime_error);
    EXPECT_EQ(heard, 1);

    int late = 0;
    failing->addCompleteListener([&] { ++late; });  // after the end: at once, and only once
    EXPECT_EQ(late, 1);
    // A further tick must not call either listener again; one call each makes 2.
    tick();
    EXPECT_EQ(heard + late, 2);

    BackgroundWorker debug(true, BackgroundWorker::RUN_ACTION_TIME, BackgroundWorker::SLEEP_TIME, scheduler);
    // In debug mode invoke() runs the action before it returns. The error therefore reaches the
    // caller directly, and a successful action is already Completed without any tick.
    EXPECT_THROW(debug.invoke([] { throw std::invalid_argument("at once"); }), std::invalid_argument);
    auto done = debug.invoke([this] { ran.push_back(1); });
    EXPECT_EQ(done->status(), AsyncStatus::Completed);
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST_F(BackgroundWorkerTest, SilentModeCancelsWithoutRunning)
{
    support::storage::TempFolder storage;
    support::base::TraceLines traces;
    auto environment = std::make_shared<trellan::analytics::sdk::impl::environment::DeviceEnvironment>(
        core::analytic::SessionInfo("v", "a", "h"), nullptr, std::nullopt, storage.path());
    auto worker = std::make_shared<BackgroundWorker>(false, BackgroundWorker::RUN_ACTION_TIME,
                                                     BackgroundWorker::SLEEP_TIME, scheduler);
    SilentModeKillSwitch killSwitch(worker, environment);

    environment->setSilentMode(true);
    auto dropped = killSwitch.invoke([this] { ran.push_back(1); });
    int heard = 0;
    // The action was finished when invoke() returned it, so this listener is called on being
    // added, with no tick in between.
    dropped->addCompleteListener([&] { ++heard; });
    EXPECT_EQ(dropped->status(), AsyncStatus::Canceled);
    EXPECT_EQ(heard, 1);

    // The same switch lets work through again once silent mode ends. The action dropped earlier
    // does not come back, so ran holds only 2.
    environment->setSilentMode(false);
    killSwitch.invoke([this] { ran.push_back(2); });
    tick();
    EXPECT_EQ(ran, std::vector<int>{2});
}

}  // namespace
