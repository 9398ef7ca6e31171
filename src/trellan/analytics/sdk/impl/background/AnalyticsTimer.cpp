/*
 * Drives a repeating action from a platform timer that is halted while the action runs and started
 * again afterwards. An init call replaces whatever an earlier one set up, and dispose stops the
 * timer and forgets the action.
 */
#include "trellan/analytics/sdk/impl/background/AnalyticsTimer.h"

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Timer.h"

namespace trellan::analytics::sdk::impl::background {

using platform::runtime::Timer;

AnalyticsTimer::AnalyticsTimer() : AnalyticsTimer(platform::runtime::Scheduler::current()) {}

AnalyticsTimer::AnalyticsTimer(platform::runtime::Scheduler& scheduler) : _scheduler(scheduler) {}

AnalyticsTimer::~AnalyticsTimer()
{
    dispose();
}

void AnalyticsTimer::init(Action action, const core::analytic::TimeSpan& period)
{
    // Drops the earlier timer and its listener first, so a second init leaves one timer ticking,
    // not two.
    dispose();
    _action = std::move(action);
    _timer = std::make_unique<Timer>(static_cast<double>(period.totalMilliseconds()), 0, _scheduler);
    _timer->addEventListener(Timer::TIMER, this, &AnalyticsTimer::internalAction);
    _timer->start();
}

void AnalyticsTimer::internalAction(platform::events::Event& tick)
{
    _timer->stop();
    // A copy: the action may dispose of this timer.
    const Action action = _action;
    try {
        if (action) action(tick);
    } catch (...) {
        // The timer outlives any one failed tick.
    }
    // The action may have called dispose, which leaves _timer null; then nothing is restarted.
    if (_timer) _timer->start();
}

void AnalyticsTimer::dispose()
{
    if (_timer) {
        _timer->stop();
        _timer->removeEventListener(Timer::TIMER, this, &AnalyticsTimer::internalAction);
        _timer.reset();
    }
    _action = nullptr;
}

}  // namespace trellan::analytics::sdk::impl::background
