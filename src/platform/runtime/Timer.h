#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::runtime {

class Scheduler;

// The runtime's timer: "timer" every delay ms, "timerComplete" after repeatCount ticks
// (0 repeats for ever). A listener may stop, restart or destroy the timer.
class Timer : public events::EventDispatcher {
public:
    static inline const std::string TIMER = "timer";
    static inline const std::string TIMER_COMPLETE = "timerComplete";

    explicit Timer(double delayMs, int repeatCount = 0);
    Timer(double delayMs, int repeatCount, Scheduler& scheduler);
    ~Timer() override;

    double delay() const { return _delay; }
    int repeatCount() const { return _repeatCount; }
    int currentCount() const { return _currentCount; }
    bool running() const { return _running; }
    bool orphaned() const { return !_scheduler; }  // its scheduler is gone: it never fires again

    void setDelay(double delayMs);
    void setRepeatCount(int count) { _repeatCount = count; }

    void start();
    void stop();
    void reset();  // stops and sets the count back to 0

private:
    friend class Scheduler;
    int64_t dueAt() const { return _dueAt; }
    void fire();

    Scheduler* _scheduler;  // null once the scheduler is gone
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    int64_t _dueAt = 0;
};

}  // namespace platform::runtime
