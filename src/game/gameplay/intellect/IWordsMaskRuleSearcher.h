#pragma once

#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/intellect/WordMaskRuleSearchResult.h"

#include <string>
#include <vector>

namespace game::gameplay::intellect {

// Cuts every row and column into the slots a rack can fill.
class IWordsMaskRuleSearcher {
public:
    virtual ~IWordsMaskRuleSearcher() = default;

    // length bounds the empty cells of a slot. The slots refer to symbolsInBag, which must
    // outlive the result. Empty for a null rack.
    virtual WordMaskRuleSearchResult search(const board::BoardData& boardData,
                                            const std::vector<std::string>* symbolsInBag, int length = 6) const = 0;
};

}  // namespace game::gameplay::intellect
