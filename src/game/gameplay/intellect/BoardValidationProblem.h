#pragma once

namespace game::gameplay::intellect {

// Why a move is refused; there are no codes 0 and 1.
class BoardValidationProblem {
public:
    static constexpr int NONE = -1;
    static constexpr int INCORRECT = 2;             // a run that is not a word
    static constexpr int PASS = 3;                  // no tile put down
    static constexpr int PLACEMENT_ERROR = 4;       // not one line, or a gap
    static constexpr int BOARD_ERROR = 5;           // a tile of this turn on an empty cell
    static constexpr int NO_PERMANENT_SYMBOLS = 6;  // touches no earlier letter
};

}  // namespace game::gameplay::intellect
