#pragma once

#include "game/gameplay/intellect/IWordMaskRuleSearchResult.h"

#include <array>
#include <deque>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

namespace game::gameplay::intellect {

class WordMaskRuleSearchResult : public IWordMaskRuleSearchResult {
public:
    WordMaskRuleSearchResult();
    WordMaskRuleSearchResult(const WordMaskRuleSearchResult&) = delete;
    WordMaskRuleSearchResult& operator=(const WordMaskRuleSearchResult&) = delete;
    WordMaskRuleSearchResult(WordMaskRuleSearchResult&&) = default;  // the slots stay where they are
    WordMaskRuleSearchResult& operator=(WordMaskRuleSearchResult&&) = delete;

    // An empty list of board letters that stays where it is as long as the result, for the
    // slots made for this result to share.
    std::pmr::vector<WordSymbol>& newSymbolList() { return _symbolLists.emplace_back(); }

    void addRule(WordMaskRule rule) override;
    const std::vector<const WordMaskRule*>& startWithPermanentRules() const override
    {
        return _startWithPermanentRules;
    }
    const std::vector<const WordMaskRule*>& ordinaryRules() const override { return _ordinaryRules; }
    const std::pmr::deque<WordMaskRule>& rules() const override { return _allRules; }
    const std::vector<std::string>& permanentSymbolsRulesStartWith() const override
    {
        return _permanentSymbolsRulesStartWith;
    }

private:
    static constexpr std::size_t ARENA_BYTES = 32 * 1024;  // the slots of a middle game, in one block
    static constexpr std::size_t SLOTS_RESERVE = 512;      // of each kind: a middle game makes a few hundred

    // One arena for the whole search: hundreds of small lists, freed at once. Declared first so
    // that it goes last.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> _memory;
    std::pmr::deque<WordMaskRule> _allRules;  // a deque keeps the slots in place as it grows
    std::pmr::deque<std::pmr::vector<WordSymbol>> _symbolLists;
    std::vector<const WordMaskRule*> _startWithPermanentRules;
    std::vector<const WordMaskRule*> _ordinaryRules;
    std::vector<std::string> _permanentSymbolsRulesStartWith;
    std::array<bool, 256> _startsWithLetter{};  // the one-character texts among those
};

}  // namespace game::gameplay::intellect
