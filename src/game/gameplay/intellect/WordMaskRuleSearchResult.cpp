#include "game/gameplay/intellect/WordMaskRuleSearchResult.h"

namespace game::gameplay::intellect {

void WordMaskRuleSearchResult::addRule(WordMaskRule rule)
{
    const WordMaskRule& kept = _allRules.emplace_back(std::move(rule));
    if (!kept.isStartedFromPermanent()) {
        _ordinaryRules.push_back(&kept);
        return;
    }
    _startWithPermanentRules.push_back(&kept);
    const std::string& first = kept.permanent().front().value;
    if (_permanentSymbolsRulesStartWithDict.insert(first).second) _permanentSymbolsRulesStartWith.push_back(first);
}

}  // namespace game::gameplay::intellect
