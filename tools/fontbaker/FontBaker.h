#pragma once

#include "FontRecipe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tools::fontbaker {

// Metrics are in design units at 1 pixel a unit; a face drawn at a whole multiple k of that
// has every metric and image side multiplied by k, so its glyphs land on the same places.
struct BakedGlyph {
    int code = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    std::vector<uint8_t> rgba;  // width*k by height*k, straight RGBA8
};

struct Kerning {
    int first = 0;
    int second = 0;
    int amount = 0;
};

struct BakedFont {
    FontRecipe recipe;
    int scale = 1;
    int base = 0;
    std::vector<BakedGlyph> glyphs;
    std::vector<Kerning> kernings;
};

// Draws the recipe's face at `scale` pixels a design unit; fontDir holds <source>.t1 and .afm.
BakedFont bake(const FontRecipe& recipe, const std::string& fontDir, int scale);

// The AngelCode BMFont description; the native size stays, the metrics are multiplied by scale.
std::string bmfontXml(const BakedFont& font);

}  // namespace tools::fontbaker
