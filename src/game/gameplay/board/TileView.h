#pragma once

#include "platform/display/Sprite.h"

namespace game::gameplay::board {

// A letter tile lying on the board. The screens draw it; the engine only asks it to show the
// letter's plain points again once the player lifts it off the board.
class TileView : public platform::display::Sprite {
public:
    virtual void resetCostToBase() = 0;
};

}  // namespace game::gameplay::board
