#pragma once

#include <string>

namespace setting {

// Analytics identity and the current game play. The endpoint is a setting of the machine
// (TAVVIX_ANALYTICS_URL, TAVVIX_ANALYTICS_SECURE_URL); no production host is built in. The ad
// network's publisher id is one too (TAVVIX_AD_PUBLISHER_ID): without it no ad is ever asked for.
// The settings are read when the program starts; the ids and the plain endpoint stay assignable so
// that an in-process run can point the game at a server of its own.
class GameConstants {
public:
    static std::string APP_ID;
    static std::string HOST_ID;
    static bool IS_SECURE;
    static const std::string SECURE_TRELLAN_SERVER_URL;
    static std::string TRELLAN_SERVER_URL;
    static const std::string AD_PUBLISHER_ID;
    static std::string CURRENT_GAMEPLAY_ID;  // a new GUID per game play; "" before the first

    // The base URL held by that environment variable, with the closing "/" that the request paths
    // are appended to added when it is missing; "" when the variable is unset or empty.
    static std::string serverUrlSetting(const char* variable);
};

}  // namespace setting
