/*
 * Stores slots and sorts pointers to them by whether they start on a board letter, gathering the
 * distinct first letters of those that do.
 */
#include "game/gameplay/intellect/WordMaskRuleSearchResult.h"

#include <algorithm>

namespace game::gameplay::intellect {

WordMaskRuleSearchResult::WordMaskRuleSearchResult()
    : _memory(std::make_unique<std::pmr::monotonic_buffer_resource>(ARENA_BYTES)),
      _allRules(_memory.get()),
      _symbolLists(_memory.get())
{
    _ordinaryRules.reserve(SLOTS_RESERVE);
    _startWithPermanentRules.reserve(SLOTS_RESERVE);
}

void WordMaskRuleSearchResult::addRule(WordMaskRule rule)
{
    // The rule is moved from here on, so only the stored slot is read and pointed to.
    const WordMaskRule& kept = _allRules.emplace_back(std::move(rule));
    if (!kept.isStartedFromPermanent()) {
        _ordinaryRules.push_back(&kept);
        return;
    }
    _startWithPermanentRules.push_back(&kept);
    // The front letter is taken as the one in cell 0, so a slot's board letters must come in index
    // order.
    const std::string& first = kept.permanent().front().value;
    if (first.size() == 1) {
        // Cast first, since a negative char would index before the table.
        bool& seen = _startsWithLetter[static_cast<unsigned char>(first[0])];
        if (!seen) _permanentSymbolsRulesStartWith.push_back(first);
        seen = true;
        return;
    }
    // a handful of distinct texts: a scan is cheaper than hashing each slot's text
    if (std::find(_permanentSymbolsRulesStartWith.begin(), _permanentSymbolsRulesStartWith.end(), first) ==
        _permanentSymbolsRulesStartWith.end())
        _permanentSymbolsRulesStartWith.push_back(first);
}

}  // namespace game::gameplay::intellect
