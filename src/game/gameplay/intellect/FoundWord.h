#pragma once

#include "game/gameplay/intellect/IBoardUtility.h"
#include "game/gameplay/intellect/Word.h"
#include "game/gameplay/intellect/WordMaskRule.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game::gameplay::intellect {

// A word the move search found, kept small: the search lists hundreds of them a turn and the
// opponent plays one, so only that one becomes a Word with its cross words.
class FoundWord {
public:
    static constexpr int MAX_LENGTH = 16;  // the word lists hold words of 13 letters at most

    FoundWord(const WordMaskRule& slot, std::string_view value, int cost, std::uint32_t crossWordsAt);

    std::string_view value() const { return {_value.data(), _length}; }
    std::size_t length() const { return _length; }
    // The word's price with the cross words its new letters make.
    int cost() const { return _cost; }
    const WordMaskRule& slot() const { return *_slot; }

    // The word as the rest of the game knows it; the cross words are asked of the validator again.
    Word toWord(const IBoardUtility& validator) const;

private:
    const WordMaskRule* _slot;
    std::array<char, MAX_LENGTH> _value;
    std::uint8_t _length;
    int _cost;
    std::uint32_t _crossWordsAt;  // bit p: the letter at p makes a word across
};

}  // namespace game::gameplay::intellect
