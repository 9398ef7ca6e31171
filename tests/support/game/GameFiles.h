#pragma once

#include "setting/config/GameSettings.h"

#include <fstream>
#include <sstream>
#include <string>

namespace support::game {

// A data file of the built game tree, "" when missing.
inline std::string readGameConfigFile(const std::string& name)
{
    std::ifstream file(std::string(TAVVIX_GAME_DIR) + "/assets/config/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline const setting::config::GameSettings& shippedSettings()
{
    static const setting::config::GameSettings settings(readGameConfigFile("settings.txt"));
    return settings;
}

}  // namespace support::game
