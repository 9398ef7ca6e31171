/*
 * Remembers the cross-check answers of one search in a flat table indexed by cell, direction and
 * letter. An unknown entry is asked of the validator, and the word it makes, if any, moves into a
 * deque. The table then holds either a plain verdict or the place of that word, so a repeated
 * question costs one array read.
 */
#include "game/gameplay/intellect/CrossCheckMemo.h"

namespace game::gameplay::intellect {

CrossCheckMemo::CrossCheckMemo(const IBoardUtility& validator)
    : _validator(validator), _answers(SIDE * SIDE * 2 * LETTERS, UNKNOWN)
{}

bool CrossCheckMemo::ask(int row, int column, char letter, bool isHorizontal, const Word*& crossWord)
{
    crossWord = nullptr;
    auto result =
        _validator.checkPossibilityToCreateWordIfSymbolAt(row, column, std::string_view(&letter, 1), isHorizontal);
    if (!result || !result->positive()) return false;
    auto& word = isHorizontal ? result->correctHorizontalWord : result->correctVerticalWord;
    // Adding at the end of a deque keeps pointers to its elements valid, so words handed out
    // earlier survive; a vector could move them.
    if (word) crossWord = &_crossWords.emplace_back(std::move(*word));
    return true;
}

bool CrossCheckMemo::passes(int row, int column, char letter, bool isHorizontal, const Word*& crossWord)
{
    const bool cached = letter >= 'a' && letter <= 'z' && row >= 0 && row < SIDE && column >= 0 && column < SIDE;
    if (!cached) return ask(row, column, letter, isHorizontal, crossWord);
    // Row 6, column 6, horizontal, letter 'c' gives ((6 * 13 + 6) * 2 + 1) * 26 + 2 = 4396.
    std::int32_t& answer = _answers[((row * SIDE + column) * 2 + (isHorizontal ? 1 : 0)) * LETTERS + (letter - 'a')];
    if (answer == UNKNOWN) {
        const bool pass = ask(row, column, letter, isHorizontal, crossWord);
        // The new word is the last in the deque: the first one is stored as 3, the next as 4,
        // clear of the plain verdicts 1 and 2.
        answer = !pass ? FAILS : crossWord ? FIRST_WORD + static_cast<std::int32_t>(_crossWords.size() - 1) : PASSES;
        return pass;
    }
    crossWord = answer >= FIRST_WORD ? &_crossWords[answer - FIRST_WORD] : nullptr;
    return answer != FAILS;
}

}  // namespace game::gameplay::intellect
