#pragma once

#include <cstdint>
#include <string>

namespace trellan::analytics::sdk::utils {

class DateUtils {
public:
    // "2024-03-05T14:07:09+05:30": the local time of the instant (ms since 1970 UTC) with the
    // fraction of the second cut, then the zone's offset at that instant. The sign is "+" only
    // east of UTC, so UTC itself is written "-00:00".
    static std::string getTimeUtc(int64_t msSinceEpoch);
};

}  // namespace trellan::analytics::sdk::utils
