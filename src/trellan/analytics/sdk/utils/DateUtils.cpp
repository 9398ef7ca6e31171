/*
 * Turns an instant into local date and time text with the zone's offset, using the C library's
 * calendar functions.
 */
#include "trellan/analytics/sdk/utils/DateUtils.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace trellan::analytics::sdk::utils {

namespace {

constexpr int64_t MS_IN_SECOND = 1000;
constexpr long SECONDS_IN_MINUTE = 60;
constexpr long MINUTES_IN_HOUR = 60;

}  // namespace

std::string DateUtils::getTimeUtc(int64_t msSinceEpoch)
{
    // Floor, so that an instant before 1970 still names the second it lies in.
    int64_t seconds = msSinceEpoch / MS_IN_SECOND;
    // Division rounds toward zero: -1 ms gives 0 with remainder -1, so it steps back to second -1,
    // which is 23:59:59 UTC on 31 December 1969. -1000 ms has remainder 0 and stays at -1.
    if (msSinceEpoch % MS_IN_SECOND < 0) --seconds;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // UTC stands in when the local conversion fails.
    if (localtime_r(&time, &local) == nullptr) gmtime_r(&time, &local);

    const long eastMinutes = local.tm_gmtoff / SECONDS_IN_MINUTE;
    // The sign is printed on its own: -330 gives "-", then 330 / 60 = 05 and 330 % 60 = 30.
    const long absMinutes = std::labs(eastMinutes);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  eastMinutes > 0 ? '+' : '-', absMinutes / MINUTES_IN_HOUR, absMinutes % MINUTES_IN_HOUR);
    return text;
}

}  // namespace trellan::analytics::sdk::utils
