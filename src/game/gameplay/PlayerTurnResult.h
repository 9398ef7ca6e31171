/*
 * Carries a move's words, problem code and first-move flags from the player that made it to
 * whoever reads the result. Since initialize() replaces the contents, references taken from the
 * getters show the next turn's data once it runs.
 */
#pragma once

#include "game/gameplay/intellect/BoardValidationProblem.h"
#include "game/gameplay/intellect/Word.h"

#include <vector>

namespace game::gameplay {

// The outcome of a player's latest turn; each player fills its own one again every turn.
class PlayerTurnResult {
public:
    // The defaults suit the opponent, which leaves out both first-move flags.
    void initialize(std::vector<intellect::Word> correctWords, std::vector<intellect::Word> incorrectWords,
                    int problemType, bool firstTime = false, bool isOverlapBoardCenter = false);

    // Speaks for the word lists only; a move can have correct words and still carry a problem, so
    // Player checks problemType() as well.
    bool isCorrectWord() const { return _isCorrectWord; }
    const std::vector<intellect::Word>& correctWords() const { return _correctWords; }
    const std::vector<intellect::Word>& incorrectWords() const { return _incorrectWords; }
    int problemType() const { return _problemType; }
    bool firstTime() const { return _firstTime; }
    bool isOverlapBoardCenter() const { return _isOverlapBoardCenter; }
    void destroy() {}

private:
    std::vector<intellect::Word> _correctWords;
    std::vector<intellect::Word> _incorrectWords;
    int _problemType = intellect::BoardValidationProblem::NONE;
    bool _firstTime = false;
    bool _isOverlapBoardCenter = false;
    bool _isCorrectWord = false;
};

}  // namespace game::gameplay
