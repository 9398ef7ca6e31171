#pragma once

#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/intellect/FoundWord.h"
#include "game/gameplay/intellect/IBoardUtility.h"
#include "game/gameplay/intellect/IWordsDictionary.h"
#include "game/gameplay/intellect/SlotGroup.h"
#include "game/gameplay/intellect/Word.h"
#include "game/gameplay/intellect/WordsMaskRuleSearcher.h"
#include "setting/config/FundConfig.h"

#include <string>
#include <vector>

namespace game::gameplay::intellect {

// The opponent's move search: every word its rack can play into a slot of the board.
class WordsAI {
public:
    // bagConfig: the fund's letters; no rule of the search reads them.
    WordsAI(const IWordsDictionary& wordsDictionary, const setting::config::FundConfig& bagConfig,
            const IBoardUtility& wordsOnBoardValidator);

    // Ordinary slots first, searched once per rack letter (a letter held twice gives its words
    // twice), then the slots that start with a board letter. Empty for a null rack.
    std::vector<Word> search(const board::BoardData& boardData, const std::vector<std::string>* symbolsInBag,
                             int length = 6) const;

    // The same words, in the same order, in their small form, from the slots of the board for
    // that rack and length (slotsFor); the words point into slots, which must outlive them.
    WordMaskRuleSearchResult slotsFor(const board::BoardData& boardData, const std::vector<std::string>& symbolsInBag,
                                      int length) const;
    std::vector<FoundWord> find(const board::BoardData& boardData, const std::vector<std::string>& symbolsInBag,
                                const WordMaskRuleSearchResult& slots) const;
    const IBoardUtility& validator() const { return _wordsOnBoardValidator; }

private:
    // Slots that begin in the same cell share their cells, so one walk of a tree serves them all.
    // The groups point into storage, which must outlive them.
    static std::vector<SlotGroup> bySameStart(const std::vector<const WordMaskRule*>& rules,
                                              const board::BoardData& boardData, const SlotGroup::Rack& rack,
                                              std::vector<const WordMaskRule*>& storage);

    const IWordsDictionary& _wordsDictionary;
    const IBoardUtility& _wordsOnBoardValidator;
    WordsMaskRuleSearcher _searcher;
};

}  // namespace game::gameplay::intellect
