/*
 * Walks every row, then every column, of the board and collects the slots that mix board letters
 * with empty cells.
 */
#pragma once

#include "game/gameplay/intellect/IWordsMaskRuleSearcher.h"

namespace game::gameplay::intellect {

class WordsMaskRuleSearcher : public IWordsMaskRuleSearcher {
public:
    // length caps the empty cells a slot takes in, not its size.
    WordMaskRuleSearchResult search(const board::BoardData& boardData, const std::vector<std::string>* symbolsInBag,
                                    int length = 6) const override;

private:
    static void searchLine(const board::BoardData& boardData, const std::vector<std::string>& symbolsInBag, int length,
                           int line, bool isHorizontal, WordMaskRuleSearchResult& result);
};

}  // namespace game::gameplay::intellect
