/*
 * Checks that a multiplier picks its sound by factor and colour: the factor gives x2 or x3, red
 * gives the ending Word and blue gives Letter. A cell without a multiplier gives an empty name, so
 * no sound is chosen.
 */
#include "setting/SoundConstants.h"

#include <gtest/gtest.h>

using setting::SoundConstants;
using setting::config::MultiplierConfig;
using setting::config::MultiplierSchemeEntry;

TEST(SoundConstantsTest, AMultiplierCellSoundsByItsValueAndKind)
{
    const struct {
        std::optional<MultiplierConfig> multiplier;
        std::string sound;
    } cases[] = {
        {MultiplierConfig(MultiplierSchemeEntry{"red", "2", 2}), "x2Word"},
        {MultiplierConfig(MultiplierSchemeEntry{"red", "3", 3}), "x3Word"},
        {MultiplierConfig(MultiplierSchemeEntry{"blue", "2", 2}), "x2Letter"},
        {MultiplierConfig(MultiplierSchemeEntry{"blue", "3", 3}), "x3Letter"},
        {std::nullopt, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SoundConstants::getMultiplierSoundByMultiplierConfig(c.multiplier), c.sound);
}
