/*
 * Checks that an instant in milliseconds is written as local time with the offset that the zone
 * had at that very moment. Each case sets the process's time zone, formats one instant and
 * compares the whole text.
 */
#include "trellan/analytics/sdk/utils/DateUtils.h"

#include "support/trellan/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using trellan::analytics::sdk::utils::DateUtils;

// ms since 1970 of a UTC date and time.
int64_t utcMs(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    // Starts from zeros because only six fields are set below; years count from 1900 and months
    // from 0.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Unlike mktime, timegm reads the fields as UTC, so the zone in force does not shift the
    // instant.
    return static_cast<int64_t>(::timegm(&tm)) * 1000 + ms;
}

struct TimeCase {
    const char* zone;
    int64_t instant;
    const char* text;
};

TEST(DateUtilsTest, LocalTimeWithTheRealOffsetOfTheZone)
{
    // Berlin skips from 02:00 to 03:00 in March and repeats 02:30 in October, where only the
    // offset tells the two instants apart. The 1969 case is -100 ms and must fall back to second
    // -1; cutting towards zero would give 1970.
    const TimeCase cases[] = {
        {"UTC", utcMs(2024, 3, 5, 14, 7, 9), "2024-03-05T14:07:09-00:00"},
        {"Europe/Berlin", utcMs(2024, 3, 31, 0, 59, 59), "2024-03-31T01:59:59+01:00"},
        {"Europe/Berlin", utcMs(2024, 3, 31, 1, 0, 0), "2024-03-31T03:00:00+02:00"},
        {"Europe/Berlin", utcMs(2024, 10, 27, 0, 30, 0), "2024-10-27T02:30:00+02:00"},
        {"Europe/Berlin", utcMs(2024, 10, 27, 1, 30, 0), "2024-10-27T02:30:00+01:00"},
        {"Asia/Kolkata", utcMs(2024, 3, 5, 8, 37, 9), "2024-03-05T14:07:09+05:30"},
        {"Asia/Kathmandu", utcMs(2024, 3, 5, 8, 22, 9), "2024-03-05T14:07:09+05:45"},
        {"America/St_Johns", utcMs(2024, 3, 5, 17, 37, 9), "2024-03-05T14:07:09-03:30"},
        {"America/New_York", utcMs(2024, 1, 1, 4, 0, 0), "2023-12-31T23:00:00-05:00"},
        {"Australia/Darwin", utcMs(2024, 3, 5, 4, 37, 9), "2024-03-05T14:07:09+09:30"},
        // The fraction is cut, not rounded.
        {"UTC", utcMs(2024, 12, 31, 23, 59, 59, 900), "2024-12-31T23:59:59-00:00"},
        {"UTC", utcMs(1969, 12, 31, 23, 59, 59, 900), "1969-12-31T23:59:59-00:00"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so every case is formatted under its own zone.
        support::trellan::ScopedTimeZone zone(c.zone);
        EXPECT_EQ(DateUtils::getTimeUtc(c.instant), c.text) << c.zone;
    }
}

}  // namespace
