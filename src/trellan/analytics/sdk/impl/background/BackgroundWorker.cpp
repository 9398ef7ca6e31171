/*
 * Queues closures and runs them in order on timer ticks, spending a limited time per tick so that
 * a long queue is spread over several. In debug mode the queue is bypassed: invoke runs the
 * closure before it returns, and a failure is thrown to its caller.
 */
#include "trellan/analytics/sdk/impl/background/BackgroundWorker.h"

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Timer.h"
#include "trellan/analytics/sdk/impl/background/BackgroundAction.h"

namespace trellan::analytics::sdk::impl::background {

using core::analytic::AsyncStatus;
using core::analytic::IAsyncAction;
using platform::runtime::Timer;

BackgroundWorker::BackgroundWorker(bool isDebugMode, int runActionTime, int sleepTime)
    : BackgroundWorker(isDebugMode, runActionTime, sleepTime, platform::runtime::Scheduler::current())
{}

BackgroundWorker::BackgroundWorker(bool isDebugMode, int runActionTime, int sleepTime,
                                   platform::runtime::Scheduler& scheduler)
    : _scheduler(scheduler), _isDebugMode(isDebugMode), _runActionTime(runActionTime), _sleepTime(sleepTime)
{
    start();
}

BackgroundWorker::~BackgroundWorker()
{
    destroy();
}

void BackgroundWorker::start()
{
    _interval = std::make_unique<Timer>(_sleepTime, 0, _scheduler);
    _interval->addEventListener(Timer::TIMER, this, &BackgroundWorker::run);
    _interval->start();
}

void BackgroundWorker::destroy()
{
    if (_interval) {
        _interval->stop();
        _interval->removeEventListener(Timer::TIMER, this, &BackgroundWorker::run);
        _interval.reset();
    }
    // Actions still waiting are dropped without being executed, so the worker never reports them
    // as completed.
    _actions.clear();
}

void BackgroundWorker::run(platform::events::Event&)
{
    runProcess();
}

void BackgroundWorker::runProcess()
{
    const int64_t started = _scheduler.now();
    // Counts only what is queued now, so actions added by a running action wait for the next tick.
    // The empty check below covers an action that calls destroy and clears the queue mid-loop.
    std::size_t due = _actions.size();
    while (due-- > 0 && !_actions.empty()) {
        auto action = std::move(_actions.front());
        _actions.pop_front();
        action->execute();
        action->destroy();
        // Checked after each action, so at least one runs per tick however small the limit. With a
        // limit of 10 and actions taking 6 each, the second ends at 12 and the rest wait.
        if (_scheduler.now() - started > _runActionTime) break;
    }
}

std::shared_ptr<IAsyncAction> BackgroundWorker::invoke(Action action)
{
    auto made = std::make_shared<BackgroundAction>(std::move(action));
    addAction(made);
    return made;
}

void BackgroundWorker::addAction(const std::shared_ptr<IAsyncAction>& action)
{
    if (!_isDebugMode) {
        _actions.push_back(action);
        return;
    }
    action->execute();
    // execute keeps the error instead of throwing it, so it has to be rethrown here.
    if (action->status() == AsyncStatus::Exception) std::rethrow_exception(action->exception());
}

}  // namespace trellan::analytics::sdk::impl::background
