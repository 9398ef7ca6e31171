/*
 * Builds a multiplier's sound id from its value and colour.
 */
#include "setting/SoundConstants.h"

#include "setting/config/MultiplierType.h"

namespace setting {

std::string
SoundConstants::getMultiplierSoundByMultiplierConfig(const std::optional<config::MultiplierConfig>& multiplier)
{
    if (!multiplier) return "";
    // A type other than red, even an empty one, ends in "Letter".
    return "x" + std::to_string(multiplier->value()) +
           (multiplier->type() == config::MultiplierType::RED ? "Word" : "Letter");
}

}  // namespace setting
