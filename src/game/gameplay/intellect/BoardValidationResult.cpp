/*
 * Keeps the outcome of one move check and derives two facts from it: the problem code when some
 * runs are not words, and whether a correct word covers the centre cell. The constructor settles
 * the code, while the centre test waits for the first request and then stays in a mutable
 * optional.
 */
#include "game/gameplay/intellect/BoardValidationResult.h"

#include <algorithm>

namespace game::gameplay::intellect {

BoardValidationResult::BoardValidationResult(int numSymbols, bool isHorizontal, std::vector<Word> correctWords,
                                             std::vector<Word> incorrectWords, int errorType)
    : _numSymbols(numSymbols),
      _isHorizontal(isHorizontal),
      _correctWords(std::move(correctWords)),
      _incorrectWords(std::move(incorrectWords)),
      _problemType(errorType)
{
    // A code given by the caller wins: PLACEMENT_ERROR with wrong words stays PLACEMENT_ERROR, and
    // NONE alone gives way to INCORRECT.
    if (_problemType == BoardValidationProblem::NONE && !_incorrectWords.empty())
        _problemType = BoardValidationProblem::INCORRECT;
}

bool BoardValidationResult::isOverlapBoardCenter() const
{
    if (!_isOverlapBoardCenter) {
        // In row 6 a horizontal word of 4 letters from column 3 covers columns 3 to 6 and so the
        // centre; from column 2 it ends at 5 and misses it.
        const auto coversCenter = [](const Word& word) {
            const int length = static_cast<int>(word.value().size());
            return word.isHorizontal()
                       ? word.row() == CENTER_ROW && word.column() <= CENTER_COLUMN &&
                             CENTER_COLUMN < word.column() + length
                       : word.column() == CENTER_COLUMN && word.row() <= CENTER_ROW && CENTER_ROW < word.row() + length;
        };
        _isOverlapBoardCenter =
            isCorrectWord() && std::any_of(_correctWords.begin(), _correctWords.end(), coversCenter);
    }
    return *_isOverlapBoardCenter;
}

}  // namespace game::gameplay::intellect
