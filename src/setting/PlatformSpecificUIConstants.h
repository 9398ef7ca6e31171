#pragma once

#include "platform/base/Point.h"

namespace setting {

// Layout numbers the screens and views share, in design units (multiplied by the view's scale
// factor where used) unless a line says otherwise. Changeable for tests; the game never changes them.
class PlatformSpecificUIConstants {
public:
    using Point = platform::base::Point;

    // Board cells
    static inline int TILE_WIDTH = 50;
    static inline int TILE_HEIGHT = 50;

    // Rack and exchange
    static inline int UI_BAG_TILE_GAP = 21;
    static inline double UI_EXCHANGE_TILE_GAP_Y = -103;  // y of a tile selected for an exchange
    static inline double UI_EXCHANGE_TILE_GAP_X = -52;   // x of the first slot's selected tile
    static inline double UI_EXCHANGE_TILE_WIDTH = 93;    // x step per slot of the selected tiles
    static inline double UI_EXCHANGE_BAG_X = 50;         // swap turning point, not scaled
    static inline double UI_EXCHANGE_BAG_Y = -50;        // swap turning point, not scaled

    // Tiles (the two scales are factors, not lengths)
    static inline double UI_TILE_SCALE = 0.75;
    static inline double UI_TILE_SYMBOL_SCALE = 0.85;
    static inline double UI_TILE_BLINK_X = -6;
    static inline double UI_TILE_BLINK_Y = -7;
    static inline double UI_WILD_TILE_DX = -15;
    static inline double UI_WILD_TILE_DY = -15;

    // Blank-letter keyboard
    static inline double UI_KEYBOARD_KEYS_GAP_X = 3;
    static inline double UI_KEYBOARD_KEYS_GAP_Y = 15;

    // Intro screen
    static inline double UI_INTRO_DESC_Y = 50;

    // Flying scores: board-local targets, and the stage point (not scaled) the opponent's tiles start from
    static inline Point UI_OPONENT_SCORE_POSITION{490, -36};
    static inline Point UI_USER_SCORE_POSITION{166, -36};
    static inline Point UI_OPPONENT_SCORE_BOARD_GLOBAL_POSITION{650, 50};
};

}  // namespace setting
