#pragma once

namespace game::gameplay::board {

// A board cell as a coordinate pair: x = column, y = row.
struct CellPosition {
    int x = 0;
    int y = 0;

    bool operator==(const CellPosition&) const = default;
};

}  // namespace game::gameplay::board
