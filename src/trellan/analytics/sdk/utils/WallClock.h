#pragma once

#include <cstdint>

namespace trellan::analytics::sdk::utils {

// Real instants, in ms since 1970-01-01 00:00 UTC, for the times written into messages. Not the
// runtime's monotonic clock: setting the system time moves this one.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t now() const = 0;
};

class SystemWallClock : public WallClock {
public:
    int64_t now() const override;
};

// An instant that moves only when a test says so.
class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(int64_t now) : _now(now) {}

    int64_t now() const override { return _now; }
    void set(int64_t now) { _now = now; }
    void advance(int64_t ms) { _now += ms; }

private:
    int64_t _now;
};

}  // namespace trellan::analytics::sdk::utils
