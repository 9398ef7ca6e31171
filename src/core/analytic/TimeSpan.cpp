#include "core/analytic/TimeSpan.h"

#include <cmath>

namespace core::analytic {

namespace {

// floor(total / unit mod range) with the remainder taking the dividend's sign, on reals as the
// parts are defined, so that -1500 ms gives -2 seconds.
int64_t part(int64_t total, int64_t unit, double range)
{
    const double scaled = static_cast<double>(total) / static_cast<double>(unit);
    return static_cast<int64_t>(std::floor(range > 0 ? std::fmod(scaled, range) : scaled));
}

}  // namespace

TimeSpan::TimeSpan(double milliseconds) : _totalMilliseconds(static_cast<int64_t>(std::floor(milliseconds))) {}

int64_t TimeSpan::days() const
{
    return part(_totalMilliseconds, MILLISECONDS_IN_DAY, 0);
}

int64_t TimeSpan::hours() const
{
    return part(_totalMilliseconds, MILLISECONDS_IN_HOUR, 24);
}

int64_t TimeSpan::minutes() const
{
    return part(_totalMilliseconds, MILLISECONDS_IN_MINUTE, 60);
}

int64_t TimeSpan::seconds() const
{
    return part(_totalMilliseconds, MILLISECONDS_IN_SECOND, 60);
}

int64_t TimeSpan::milliseconds() const
{
    return part(_totalMilliseconds, 1, 1000);
}

}  // namespace core::analytic
