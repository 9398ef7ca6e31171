#pragma once

#include <string>

namespace game::gameplay::bag {

// The colours of a letter tile, which the board asks for: green for this turn's tiles, red for the opponent's
// latest move, blue for every other tile.
class TileViewColorType {
public:
    static inline const std::string RED = "red";
    static inline const std::string GREEN = "green";
    static inline const std::string BLUE = "blue";
};

}  // namespace game::gameplay::bag
