#include "game/gameplay/intellect/WordMaskRule.h"

namespace game::gameplay::intellect {

void WordMaskRule::addPermanentSymbolTo(const std::string& value, int indexInMask)
{
    _permanent.push_back({value, indexInMask});
    if (indexInMask == 0)
        _isStartedFromPermanent = true;
}

const std::vector<std::string>& WordMaskRule::unpermanent() const
{
    static const std::vector<std::string> none;
    return _unpermanent ? *_unpermanent : none;
}

}  // namespace game::gameplay::intellect
