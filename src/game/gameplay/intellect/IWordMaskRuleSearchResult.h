#pragma once

#include "game/gameplay/intellect/WordMaskRule.h"

#include <deque>
#include <string>
#include <vector>

namespace game::gameplay::intellect {

// The slots of one search, in the order made, split by whether their first cell holds a letter.
class IWordMaskRuleSearchResult {
public:
    virtual ~IWordMaskRuleSearchResult() = default;

    virtual void addRule(WordMaskRule rule) = 0;
    virtual const std::vector<const WordMaskRule*>& startWithPermanentRules() const = 0;
    virtual const std::vector<const WordMaskRule*>& ordinaryRules() const = 0;
    virtual const std::pmr::deque<WordMaskRule>& rules() const = 0;
    // The distinct first letters of the slots that start with one, in order of first appearance.
    virtual const std::vector<std::string>& permanentSymbolsRulesStartWith() const = 0;
};

}  // namespace game::gameplay::intellect
