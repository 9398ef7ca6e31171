/*
 * Splits a placed word into its board letters and the ones it adds, and totals its price with that
 * of its cross words.
 */
#include "game/gameplay/intellect/Word.h"

#include <algorithm>

namespace game::gameplay::intellect {

Word::Word(std::string value, int row, int column, bool isHorizontal, std::optional<std::vector<WordSymbol>> permanents,
           int cost, std::optional<std::vector<Word>> connectedNewWords)
    : _value(std::move(value)),
      _row(row),
      _column(column),
      _isHorizontal(isHorizontal),
      _cost(cost),
      _connectedNewWords(std::move(connectedNewWords))
{
    // Only a permanent's index counts, not its letter: CART with permanents at 0 and 3 adds A at 1
    // and R at 2.
    for (int i = 0; i < static_cast<int>(_value.size()); ++i) {
        const bool permanent = permanents && std::any_of(permanents->begin(), permanents->end(),
                                                         [i](const WordSymbol& s) { return s.index == i; });
        if (!permanent) _usedSymbols.push_back({std::string(1, _value[i]), i});
    }
    // The parameter was moved from, so the member is read. A cost of 7 with cross words of 3 and 4
    // becomes 14.
    if (_connectedNewWords)
        for (const Word& word : *_connectedNewWords) _cost += word.cost();
}

std::string Word::toString() const
{
    return "[" + _value + ":" + std::to_string(_cost) + "$(" + std::to_string(_row) + ";" + std::to_string(_column) +
           ")" + (_isHorizontal ? "horizontal" : "vertical") + "]";
}

}  // namespace game::gameplay::intellect
