#pragma once

#include <array>
#include <cstdint>

namespace game::gameplay::intellect {

// The run across a cell with a hole at the cell, for testing letters in it without building
// words: the letters before and after it on the board, and where the run starts.
struct CrossRun {
    static constexpr int MAX_LENGTH = 16;  // longer than any board line

    std::array<char, MAX_LENGTH> text{};
    int length = 0;  // with the hole
    int at = 0;      // the hole's place in the run
    int startRow = 0;
    int startColumn = 0;
    bool isHorizontal = true;
    bool alone = true;    // nothing across: any letter stands alone there
    bool simple = false;  // every neighbour is one character and the run fits the text
};

}  // namespace game::gameplay::intellect
