#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform::runtime {
class Stage;
}  // namespace platform::runtime

namespace core::common::util {

// The game's version numbers and a red debug overlay that shows them over the native stage. The
// overlay is one text field for the whole program, made on first use; the game never shows it.
class GameVersion {
public:
    static constexpr std::array<int, 4> NUMBERS{0, 1, 2, 0};
    static constexpr uint32_t OVERLAY_COLOR = 0xFF0000;
    static constexpr double OVERLAY_FONT_SIZE = 14;
    static constexpr double OVERLAY_MARGIN = 4;  // window pixels between the stage's edge and the text

    // The first numDigits numbers (at most four) joined by ".".
    static std::string version(int numDigits = 4);
    // Puts the overlay on top of the native stage, over the whole of it: the version text, then
    // every added line.
    static void show(platform::runtime::Stage& stage);
    // One more line under the version text.
    static void addDebugText(const std::string& text);
};

}  // namespace core::common::util
