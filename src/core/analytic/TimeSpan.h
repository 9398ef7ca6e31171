/*
 * Turns a length in any of several units into one stored millisecond count, and reads it back in
 * two ways. The parts split the length like a clock display, while the totals express the whole
 * length in one unit.
 */
#pragma once

#include <cstdint>

namespace core::analytic {

// A length of time in whole milliseconds (the floor of what it was made from). Its parts keep
// the sign of the total: -1.5 s has seconds -2 and milliseconds -500.
class TimeSpan {
public:
    static constexpr int64_t MILLISECONDS_IN_DAY = 86400000;
    static constexpr int64_t MILLISECONDS_IN_HOUR = 3600000;
    static constexpr int64_t MILLISECONDS_IN_MINUTE = 60000;
    static constexpr int64_t MILLISECONDS_IN_SECOND = 1000;

    explicit TimeSpan(double milliseconds);

    // An end before the start gives a negative span.
    static TimeSpan createFromDates(double startMs, double endMs) { return TimeSpan(endMs - startMs); }
    static TimeSpan createFromMilliseconds(double ms) { return TimeSpan(ms); }
    // The fraction survives the scaling and only then is floored: 1.5 seconds becomes 1500 ms.
    static TimeSpan createFromSeconds(double seconds) { return TimeSpan(seconds * MILLISECONDS_IN_SECOND); }
    static TimeSpan createFromMinutes(double minutes) { return TimeSpan(minutes * MILLISECONDS_IN_MINUTE); }
    static TimeSpan createFromHours(double hours) { return TimeSpan(hours * MILLISECONDS_IN_HOUR); }
    static TimeSpan createFromDays(double days) { return TimeSpan(days * MILLISECONDS_IN_DAY); }

    // Days do not wrap, but the smaller parts do: 90 minutes has hours 1 and minutes 30.
    int64_t days() const;
    int64_t hours() const;
    int64_t minutes() const;
    int64_t seconds() const;
    int64_t milliseconds() const;

    // Totals keep the fraction and never wrap: 90 minutes has totalHours 1.5 and totalMinutes 90.
    double totalDays() const { return static_cast<double>(_totalMilliseconds) / MILLISECONDS_IN_DAY; }
    double totalHours() const { return static_cast<double>(_totalMilliseconds) / MILLISECONDS_IN_HOUR; }
    double totalMinutes() const { return static_cast<double>(_totalMilliseconds) / MILLISECONDS_IN_MINUTE; }
    double totalSeconds() const { return static_cast<double>(_totalMilliseconds) / MILLISECONDS_IN_SECOND; }
    int64_t totalMilliseconds() const { return _totalMilliseconds; }

private:
    int64_t _totalMilliseconds;
};

}  // namespace core::analytic
