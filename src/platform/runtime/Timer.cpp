/*
 * Keeps the tick count and next due time of a timer that its scheduler fires. start() sets the
 * first due time and attaches, fire() moves it on and dispatches, and stop() detaches but keeps
 * the count, so a finished timer needs reset() before it can run its full count again.
 */
#include "platform/runtime/Timer.h"

#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace platform::runtime {

namespace {
int64_t periodOf(double delay)
{
    // Rounds 16.6 to 17 and lifts 0 to 1; a period of 0 would keep fireDueTimers() looping on the
    // same timer.
    return std::max<int64_t>(1, static_cast<int64_t>(std::llround(delay)));
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount) : Timer(delayMs, repeatCount, Scheduler::current()) {}

Timer::Timer(double delayMs, int repeatCount, Scheduler& scheduler)
    : _scheduler(&scheduler), _delay(delayMs), _repeatCount(repeatCount)
{
    _scheduler->enroll(this);
}

Timer::~Timer()
{
    if (_scheduler) _scheduler->withdraw(this);
}

void Timer::setDelay(double delayMs)
{
    _delay = delayMs;
    if (_running) _dueAt = _scheduler->now() + periodOf(_delay);
}

void Timer::start()
{
    if (_running || !_scheduler) return;
    _running = true;
    _dueAt = _scheduler->now() + periodOf(_delay);
    _scheduler->attach(this);
}

void Timer::stop()
{
    _running = false;
    if (_scheduler) _scheduler->detach(this);
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::fire()
{
    ++_currentCount;
    _dueAt += periodOf(_delay);
    const bool finished = _repeatCount > 0 && _currentCount >= _repeatCount;
    // Stopping before the dispatch lets a "timer" listener call start() again; _running is then
    // true and "timerComplete" is not sent.
    if (finished) stop();
    const std::weak_ptr<bool> alive = _alive;
    dispatchEventWith(TIMER);
    if (alive.expired()) return;
    if (finished && !_running) dispatchEventWith(TIMER_COMPLETE);
}

}  // namespace platform::runtime
