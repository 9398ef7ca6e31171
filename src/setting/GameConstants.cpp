/*
 * Fills the analytics and ad settings from environment variables during static initialisation, so
 * a variable changed later has no effect on them.
 */
#include "setting/GameConstants.h"

#include <cstdlib>

namespace setting {

namespace {

// A variable that is set but empty counts as unset and gives the fallback.
std::string environmentOr(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

std::string GameConstants::serverUrlSetting(const char* variable)
{
    std::string url = environmentOr(variable, "");
    // The empty check comes first because back() needs a character, and it keeps an unset URL ""
    // instead of turning it into "/".
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

std::string GameConstants::APP_ID = environmentOr("TAVVIX_ANALYTICS_APP_ID", "3f6d2b8e-5a41-4c07-9e2d-7b1a0c94e6f2");
std::string GameConstants::HOST_ID = environmentOr("TAVVIX_ANALYTICS_HOST_ID", "a8c41e70-2d9b-4f35-b6e1-0f7d3c52a9b4");
bool GameConstants::IS_SECURE = false;
const std::string GameConstants::SECURE_TRELLAN_SERVER_URL = serverUrlSetting("TAVVIX_ANALYTICS_SECURE_URL");
std::string GameConstants::TRELLAN_SERVER_URL = serverUrlSetting("TAVVIX_ANALYTICS_URL");
const std::string GameConstants::AD_PUBLISHER_ID = environmentOr("TAVVIX_AD_PUBLISHER_ID", "");
std::string GameConstants::CURRENT_GAMEPLAY_ID;

}  // namespace setting
