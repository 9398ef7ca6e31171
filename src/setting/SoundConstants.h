#pragma once

#include "setting/config/MultiplierConfig.h"

#include <optional>
#include <string>

namespace setting {

// Sound ids of "assets/config/sounds.xml".
class SoundConstants {
public:
    static inline const std::string SND_BACKGROUND_MUSIC = "backgroundMusic";
    static inline const std::string SND_BUTTON_CLICK = "buttonClick";
    static inline const std::string SND_TILE_PICK_UP = "tilePickUp";
    static inline const std::string SND_TILE_DROP = "tileDrop";
    static inline const std::string SND_EXCHANGE_TILE_TO_BAG = "tileToBag";
    static inline const std::string SND_EXCHANGE_TILE_FROM_BAG = "tileFromBag";
    static inline const std::string SND_OPPONENT_TURN = "opponentTurn";
    static inline const std::string SND_USER_SUBMIT = "userSubmit";
    static inline const std::string SND_SCORE = "score";
    static inline const std::string SND_GAME_OVER = "gameOver";
    static inline const std::string SND_RECALL = "recall";
    static inline const std::string SND_DROP_TILE_ON_BLUE_MULTIPLIER = "drop_tile_on_blue_multiplier";
    static inline const std::string SND_DROP_TILE_ON_RED_MULTIPLIER = "drop_tile_on_red_multiplier";
    static inline const std::string GET_REWARD = "get_reward";  // no sound has it; nothing plays it

    // A multiplier cell's sound at its first highlight: "x2Word" for a red x2, "x3Letter" for a
    // blue x3; "" without a multiplier.
    static std::string getMultiplierSoundByMultiplierConfig(const std::optional<config::MultiplierConfig>& multiplier);
};

}  // namespace setting
