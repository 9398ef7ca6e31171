/*
 * Packs a found word into a fixed buffer with a pointer to its slot, and expands it to a full Word
 * on request. The expansion asks the validator again for the cross words marked in the bit mask.
 * The slot is not copied, so the search result that owns it must live until toWord() is done.
 */
#include "game/gameplay/intellect/FoundWord.h"

#include <algorithm>

namespace game::gameplay::intellect {

FoundWord::FoundWord(const WordMaskRule& slot, std::string_view value, int cost, std::uint32_t crossWordsAt)
    : _slot(&slot),
      _length(static_cast<std::uint8_t>(std::min<std::size_t>(value.size(), MAX_LENGTH))),
      _cost(cost),
      _crossWordsAt(crossWordsAt)
{
    std::copy_n(value.begin(), _length, _value.begin());
}

Word FoundWord::toWord(const IBoardUtility& validator) const
{
    const WordMaskRule& slot = *_slot;
    const bool horizontal = slot.isHorizontal();
    std::vector<Word> crossWords;
    int crossCost = 0;
    for (int p = 0; p < _length; ++p) {
        // A mask of 0b101 means that the letters at 0 and 2 make words across; the other positions
        // cost no validator call.
        if (!(_crossWordsAt & (1u << p))) continue;
        const int row = horizontal ? slot.row() : slot.row() + p;
        const int column = horizontal ? slot.column() + p : slot.column();
        auto check =
            validator.checkPossibilityToCreateWordIfSymbolAt(row, column, std::string_view(&_value[p], 1), !horizontal);
        if (!check) continue;
        auto& across = horizontal ? check->correctVerticalWord : check->correctHorizontalWord;
        if (!across) continue;
        crossCost += across->cost();
        crossWords.push_back(std::move(*across));
    }
    const std::vector<WordSymbol> permanents(slot.permanent().begin(), slot.permanent().end());
    // The stored cost includes the cross words, while the Word takes its own price and carries
    // them separately: 30 in total with cross words of 8 and 5 leaves 17.
    return Word(std::string(value()), slot.row(), slot.column(), horizontal, permanents, _cost - crossCost,
                std::move(crossWords));
}

}  // namespace game::gameplay::intellect
