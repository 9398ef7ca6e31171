#pragma once

#include "core/analytic/IDispatcher.h"

#include <deque>
#include <memory>

namespace platform::runtime {
class Scheduler;
class Timer;
}  // namespace platform::runtime

namespace trellan::analytics::sdk::impl::background {

// Runs the queued closures every sleepTime ms, oldest first, until a tick has spent more than
// runActionTime ms (tested after each one, so one slow closure still runs whole); the rest wait
// for the next tick. Closures queued during a tick wait for the next one. In debug mode a closure
// runs at once inside invoke and its error is thrown to the caller.
class BackgroundWorker : public core::analytic::IDispatcher {
public:
    static constexpr int RUN_ACTION_TIME = 30;
    static constexpr int SLEEP_TIME = 100;

    explicit BackgroundWorker(bool isDebugMode = false, int runActionTime = RUN_ACTION_TIME,
                              int sleepTime = SLEEP_TIME);
    BackgroundWorker(bool isDebugMode, int runActionTime, int sleepTime, platform::runtime::Scheduler& scheduler);
    ~BackgroundWorker() override;

    std::shared_ptr<core::analytic::IAsyncAction> invoke(Action action) override;
    void destroy();  // stops the timer; what is queued never runs

    int queuedCount() const { return static_cast<int>(_actions.size()); }

private:
    void start();
    void run(platform::events::Event& tick);
    void runProcess();
    void addAction(const std::shared_ptr<core::analytic::IAsyncAction>& action);

    platform::runtime::Scheduler& _scheduler;
    std::unique_ptr<platform::runtime::Timer> _interval;
    std::deque<std::shared_ptr<core::analytic::IAsyncAction>> _actions;
    bool _isDebugMode;
    int _runActionTime;
    int _sleepTime;
};

}  // namespace trellan::analytics::sdk::impl::background
