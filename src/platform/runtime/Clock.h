#pragma once

#include <cstdint>

namespace platform::runtime {

// Milliseconds on a monotonic time line. One clock per run drives every timer and tween.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t now() const = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();
    int64_t now() const override;

private:
    int64_t _origin;
};

// Time that moves only when a test says so.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t start = 0) : _now(start) {}

    int64_t now() const override { return _now; }
    void advance(int64_t ms) { _now += ms; }
    void set(int64_t ms) { _now = ms; }

private:
    int64_t _now;
};

}  // namespace platform::runtime
