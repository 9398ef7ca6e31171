/*
 * Overwrites a turn's outcome in place and derives its verdict from the two word lists.
 */
#include "game/gameplay/PlayerTurnResult.h"

namespace game::gameplay {

void PlayerTurnResult::initialize(std::vector<intellect::Word> correctWords,
                                  std::vector<intellect::Word> incorrectWords, int problemType, bool firstTime,
                                  bool isOverlapBoardCenter)
{
    _correctWords = std::move(correctWords);
    _incorrectWords = std::move(incorrectWords);
    _problemType = problemType;
    _firstTime = firstTime;
    _isOverlapBoardCenter = isOverlapBoardCenter;
    // Needs at least one correct word and no incorrect one, so a pass with two empty lists is
    // false.
    _isCorrectWord = !_correctWords.empty() && _incorrectWords.empty();
}

}  // namespace game::gameplay
