/*
 * Reads the system clock and cuts its time since the epoch to whole milliseconds.
 */
#include "trellan/analytics/sdk/utils/WallClock.h"

#include <chrono>

namespace trellan::analytics::sdk::utils {

int64_t SystemWallClock::now() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace trellan::analytics::sdk::utils
