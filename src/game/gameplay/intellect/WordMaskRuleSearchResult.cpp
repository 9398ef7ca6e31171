#include "game/gameplay/intellect/WordMaskRuleSearchResult.h"

#include <algorithm>

namespace game::gameplay::intellect {

WordMaskRuleSearchResult::WordMaskRuleSearchResult()
    : _memory(std::make_unique<std::pmr::monotonic_buffer_resource>(ARENA_BYTES)), _allRules(_memory.get())
{}

void WordMaskRuleSearchResult::addRule(WordMaskRule rule)
{
    const WordMaskRule& kept = _allRules.emplace_back(std::move(rule));
    if (!kept.isStartedFromPermanent()) {
        _ordinaryRules.push_back(&kept);
        return;
    }
    _startWithPermanentRules.push_back(&kept);
    const std::string& first = kept.permanent().front().value;
    // a handful of distinct letters: a scan is cheaper than hashing each slot's letter
    if (std::find(_permanentSymbolsRulesStartWith.begin(), _permanentSymbolsRulesStartWith.end(), first) ==
        _permanentSymbolsRulesStartWith.end())
        _permanentSymbolsRulesStartWith.push_back(first);
}

}  // namespace game::gameplay::intellect
