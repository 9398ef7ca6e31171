#pragma once

#include "platform/runtime/Clock.h"

#include <cstdint>
#include <vector>

namespace platform::runtime {

class Timer;

// Fires due timers on the main thread; the frame pump calls fireDueTimers() once per pass.
// Every Timer belongs to the current scheduler unless it is given one.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}
    ~Scheduler();

    const Clock& clock() const { return _clock; }
    int64_t now() const { return _clock.now(); }

    // Fires every timer whose due time has come, earliest first (a lagging timer catches up).
    void fireDueTimers();
    bool hasRunningTimers() const { return !_timers.empty(); }
    // When the earliest running timer falls due; INT64_MAX when none runs.
    int64_t nextDue() const;

    // The scheduler timers use by default; a process-wide one over a SystemClock unless set.
    static Scheduler& current();
    static void setCurrent(Scheduler* scheduler);  // null restores the default

private:
    friend class Timer;
    void enroll(Timer* timer) { _members.push_back(timer); }
    void withdraw(Timer* timer);
    void attach(Timer* timer);
    void detach(Timer* timer);

    const Clock& _clock;
    std::vector<Timer*> _members;  // every timer made on it, so none outlives it holding a dangling pointer
    std::vector<Timer*> _timers;   // the running ones
};

}  // namespace platform::runtime
