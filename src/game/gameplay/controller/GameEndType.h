#pragma once

namespace game::gameplay::controller {

// Why a game ended; there are no reasons 2 and 5.
class GameEndType {
public:
    static constexpr int SOLO_MODE = 0;
    static constexpr int USER_PASSED_AFTER_OPPENT_PASSED = 1;
    static constexpr int USER_TURNED_AFTER_OPPENT_HAS_NO_TILES = 3;
    static constexpr int OPPONENT_PASSED_AFTER_USER_PASSED = 4;
    static constexpr int OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES = 6;
};

}  // namespace game::gameplay::controller
