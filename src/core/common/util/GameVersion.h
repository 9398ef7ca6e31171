#pragma once

#include <array>
#include <string>

namespace core::common::util {

// The game's version numbers. No debug overlay shows them: the game never displays them.
class GameVersion {
public:
    static constexpr std::array<int, 4> NUMBERS{0, 1, 2, 0};

    // The first numDigits numbers (at most four) joined by ".".
    static std::string version(int numDigits = 4);
};

}  // namespace core::common::util
