#pragma once

#include <stdexcept>
#include <string>

namespace setting::config {

// A settings file the game cannot run on; the message names what is wrong.
class GameSettingsError : public std::runtime_error {
public:
    explicit GameSettingsError(const std::string& message) : std::runtime_error("Bad game settings: " + message) {}
};

}  // namespace setting::config
