#pragma once

#include <string>

namespace game::gameplay::intellect {

// A run of occupied cells along a row or a column: its text and its first cell.
struct BoardRun {
    std::string value;
    int row = 0;
    int column = 0;

    bool operator==(const BoardRun&) const = default;
};

}  // namespace game::gameplay::intellect
