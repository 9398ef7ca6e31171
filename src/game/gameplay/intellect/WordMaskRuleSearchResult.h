#pragma once

#include "game/gameplay/intellect/IWordMaskRuleSearchResult.h"

#include <unordered_set>

namespace game::gameplay::intellect {

class WordMaskRuleSearchResult : public IWordMaskRuleSearchResult {
public:
    WordMaskRuleSearchResult() = default;
    WordMaskRuleSearchResult(const WordMaskRuleSearchResult&) = delete;
    WordMaskRuleSearchResult& operator=(const WordMaskRuleSearchResult&) = delete;
    WordMaskRuleSearchResult(WordMaskRuleSearchResult&&) = default;
    WordMaskRuleSearchResult& operator=(WordMaskRuleSearchResult&&) = default;  // a deque keeps the slots in place

    void addRule(WordMaskRule rule) override;
    const std::vector<const WordMaskRule*>& startWithPermanentRules() const override
    {
        return _startWithPermanentRules;
    }
    const std::vector<const WordMaskRule*>& ordinaryRules() const override { return _ordinaryRules; }
    const std::deque<WordMaskRule>& rules() const override { return _allRules; }
    const std::vector<std::string>& permanentSymbolsRulesStartWith() const override
    {
        return _permanentSymbolsRulesStartWith;
    }

private:
    std::deque<WordMaskRule> _allRules;  // a deque keeps the slots in place as it grows
    std::vector<const WordMaskRule*> _startWithPermanentRules;
    std::vector<const WordMaskRule*> _ordinaryRules;
    std::vector<std::string> _permanentSymbolsRulesStartWith;
    std::unordered_set<std::string> _permanentSymbolsRulesStartWithDict;
};

}  // namespace game::gameplay::intellect
