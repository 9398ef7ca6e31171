#pragma once

#include "game/gameplay/intellect/BoardValidationResult.h"

namespace game::gameplay::board {

// What the player's move asks of the board: the check of this turn's tiles (a pass when none).
class IBoard {
public:
    virtual ~IBoard() = default;

    virtual intellect::BoardValidationResult submitPlayerSymbols() = 0;
};

}  // namespace game::gameplay::board
