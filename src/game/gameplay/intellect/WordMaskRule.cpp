/*
 * Adds a fixed letter to a slot; one at index 0 marks it as starting from the board.
 */
#include "game/gameplay/intellect/WordMaskRule.h"

namespace game::gameplay::intellect {

void WordMaskRule::addPermanentSymbolTo(const std::string& value, int indexInMask)
{
    _permanent.push_back({value, indexInMask});
    if (indexInMask == 0) _isStartedFromPermanent = true;
}

}  // namespace game::gameplay::intellect
