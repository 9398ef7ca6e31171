#pragma once

#include "game/gameplay/intellect/BoardValidationProblem.h"
#include "game/gameplay/intellect/Word.h"

#include <optional>
#include <vector>

namespace game::gameplay::intellect {

// The check of one move: the words it makes, the runs that are not words, and the problem.
class BoardValidationResult {
public:
    static constexpr int CENTER_ROW = 6;
    static constexpr int CENTER_COLUMN = 6;

    explicit BoardValidationResult(int numSymbols = 0, bool isHorizontal = false, std::vector<Word> correctWords = {},
                                   std::vector<Word> incorrectWords = {}, int errorType = BoardValidationProblem::NONE);

    int numSymbols() const { return _numSymbols; }
    bool isHorizontal() const { return _isHorizontal; }
    const std::vector<Word>& correctWords() const { return _correctWords; }
    const std::vector<Word>& incorrectWords() const { return _incorrectWords; }
    int problemType() const { return _problemType; }
    bool isCorrectWord() const { return _incorrectWords.empty() && !_correctWords.empty(); }
    // A correct move with a word over the centre cell; worked out once.
    bool isOverlapBoardCenter() const;

private:
    int _numSymbols;
    bool _isHorizontal;
    std::vector<Word> _correctWords;
    std::vector<Word> _incorrectWords;
    int _problemType;
    mutable std::optional<bool> _isOverlapBoardCenter;
};

}  // namespace game::gameplay::intellect
