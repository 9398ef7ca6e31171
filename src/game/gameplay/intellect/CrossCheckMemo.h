#pragma once

#include "game/gameplay/intellect/IBoardUtility.h"
#include "game/gameplay/intellect/Word.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace game::gameplay::intellect {

// The cross checks of one move search. The board does not change while the opponent searches,
// and the scan asks about the same cell and letter again and again across slots, branches and
// trees, so each answer is asked of the board utility once.
class CrossCheckMemo {
public:
    explicit CrossCheckMemo(const IBoardUtility& validator);

    // Whether the letter may stand in the cell as far as the run across it goes (isHorizontal:
    // the direction of that run); crossWord is set to the word it makes there, or null.
    bool passes(int row, int column, char letter, bool isHorizontal, const Word*& crossWord);
    const IBoardUtility& validator() const { return _validator; }

private:
    static constexpr int SIDE = 13;
    static constexpr int LETTERS = 26;
    enum : std::int32_t { UNKNOWN = 0, FAILS = 1, PASSES = 2, FIRST_WORD = 3 };

    bool ask(int row, int column, char letter, bool isHorizontal, const Word*& crossWord);

    const IBoardUtility& _validator;
    std::vector<std::int32_t> _answers;  // by cell, direction and letter
    std::deque<Word> _crossWords;
};

}  // namespace game::gameplay::intellect
