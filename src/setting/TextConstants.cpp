/*
 * Maps a game-end reason and its outcome to a localization key, and puts the difficulty number in
 * front of the opponent keys. The methods keep no state and do not check that a translation
 * exists.
 */
#include "setting/TextConstants.h"

namespace setting {

std::string TextConstants::getGameEndTextKeyByGameEndType(int gameEndType, bool win)
{
    // Reason 0 ignores win.
    switch (gameEndType) {
    case 0: return GAME_END_SOLO_MODE_TEXT;
    case 1:
    case 4: return win ? GAME_END_WIN_TEXT_PASSED : GAME_END_LOSE_TEXT_PASSED;
    case 3:  // the opponent is out of tiles
        return win ? GAME_END_WIN_TEXT_USER_TURNED_AFTER_OPPONENT_HAS_NO_TILES
                   : GAME_END_LOSE_TEXT_USER_TURNED_AFTER_OPPONENT_HAS_NO_TILES;
    case 6:  // the player is out of tiles
        return win ? GAME_END_WIN_TEXT_OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES
                   : GAME_END_LOSE_TEXT_OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES;
    // Reasons such as 2 and 5 land here and give an empty key.
    default: return {};
    }
}

std::string TextConstants::getOpponentScoreStringKeyByDifficulty(int difficulty)
{
    // The number comes first: difficulty 2 gives "2opponent_score".
    return std::to_string(difficulty) + OPPONENT_SCORE_PREFIX;
}

std::string TextConstants::getOpponentNameKeyByDifficulty(int difficulty)
{
    return std::to_string(difficulty) + OPPONENT_SCORE_NAME;
}

}  // namespace setting
