/*
 * Fills the table that passes() reads: a cell's run is fetched at the first question about it, and
 * a letter is tried in that run at its first use. Questions the bit masks can't answer go to the
 * validator's word-building check instead.
 */
#include "game/gameplay/intellect/CrossCheckTable.h"

namespace game::gameplay::intellect {

CrossCheckTable::CrossCheckTable(const IBoardUtility& validator) : _validator(validator)
{
    _entryOf.fill(-1);
    _entries.reserve(ENTRIES_RESERVE);
}

std::int16_t CrossCheckTable::read(int row, int column, bool isHorizontal)
{
    // At most 13 * 13 * 2 = 338 entries arise, which fits the 16-bit index. Growing past the
    // reserve moves them, so a reference to an entry must be taken after this call.
    _entries.emplace_back(_validator.crossRun(row, column, isHorizontal));
    return static_cast<std::int16_t>(_entries.size() - 1);
}

void CrossCheckTable::lookUp(Entry& entry, char letter)
{
    const std::uint32_t bit = 1u << (letter - 'a');
    // Set for a refused letter too, so that a refusal is also looked up once.
    entry.known |= bit;
    if (_validator.makesWordAcross(entry.run, letter, entry.cost[letter - 'a'])) entry.allowed |= bit;
}

// Tile texts of more than one character, and cells off a 13 by 13 board.
bool CrossCheckTable::askSlowly(int row, int column, char letter, bool isHorizontal, bool& makesWord, int& cost) const
{
    const auto result =
        _validator.checkPossibilityToCreateWordIfSymbolAt(row, column, std::string_view(&letter, 1), isHorizontal);
    if (!result || !result->positive()) return false;
    // With no word across, makesWord and cost keep the false and 0 that passes() set.
    if (const auto& word = isHorizontal ? result->correctHorizontalWord : result->correctVerticalWord) {
        makesWord = true;
        cost = word->cost();
    }
    return true;
}

}  // namespace game::gameplay::intellect
