/*
 * Fires running timers in order of their due times and supplies the scheduler that new timers join
 * by default. A Timer enrolls when made, attaches on start, detaches on stop and withdraws when
 * destroyed; the lists hold plain pointers, so they stay valid through these calls alone.
 */
#include "platform/runtime/Scheduler.h"

#include "platform/runtime/Timer.h"

#include <algorithm>

namespace platform::runtime {

namespace {
Scheduler*& overridden()
{
    static Scheduler* scheduler = nullptr;
    return scheduler;
}
}  // namespace

Scheduler::~Scheduler()
{
    for (auto* timer : _members) {
        // A timer that outlives the scheduler then ignores start(), and its destructor has nothing
        // to withdraw from.
        timer->_running = false;
        timer->_scheduler = nullptr;
    }
    if (overridden() == this) overridden() = nullptr;
}

Scheduler& Scheduler::current()
{
    if (overridden()) return *overridden();
    static SystemClock clock;
    static Scheduler fallback(clock);
    return fallback;
}

void Scheduler::setCurrent(Scheduler* scheduler)
{
    overridden() = scheduler;
}

void Scheduler::withdraw(Timer* timer)
{
    std::erase(_members, timer);
    detach(timer);
}

void Scheduler::attach(Timer* timer)
{
    if (std::find(_timers.begin(), _timers.end(), timer) == _timers.end()) _timers.push_back(timer);
}

void Scheduler::detach(Timer* timer)
{
    std::erase(_timers, timer);
}

int64_t Scheduler::nextDue() const
{
    int64_t due = INT64_MAX;
    for (const auto* timer : _timers) due = std::min(due, timer->dueAt());
    return due;
}

void Scheduler::fireDueTimers()
{
    // Time is read once, so the loop has a fixed limit: at 125, a timer due at 100 with a period
    // of 10 fires for 100, 110 and 120, then waits for 130.
    const int64_t now = _clock.now();
    // One tick at a time, earliest due first, so listeners that start or stop timers are honoured.
    for (;;) {
        Timer* next = nullptr;
        for (auto* timer : _timers)
            if (timer->dueAt() <= now && (!next || timer->dueAt() < next->dueAt())) next = timer;
        if (!next) return;
        next->fire();
    }
}

}  // namespace platform::runtime
