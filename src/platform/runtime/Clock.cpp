/*
 * Counts milliseconds from the clock's construction on std::chrono::steady_clock, so a change of
 * the system time does not move it.
 */
#include "platform/runtime/Clock.h"

#include <chrono>

namespace platform::runtime {

namespace {
int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : _origin(steadyMs()) {}

int64_t SystemClock::now() const
{
    return steadyMs() - _origin;
}

}  // namespace platform::runtime
