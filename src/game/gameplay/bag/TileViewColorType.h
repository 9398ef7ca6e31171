#pragma once

#include <string>

namespace game::gameplay::board {

// The tile colours the board asks for: green for this turn's tiles, red for the opponent's
// latest move, blue for every other tile.
class TileViewColorType {
public:
    static inline const std::string RED = "red";
    static inline const std::string GREEN = "green";
    static inline const std::string BLUE = "blue";
};

}  // namespace game::gameplay::board
