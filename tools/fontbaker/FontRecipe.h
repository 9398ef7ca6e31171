#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools::fontbaker {

// How one face of the game is drawn, read from art/fonts/<Face>.font:
//   source = URWGothic-Book       the Type 1 file (with its .afm for kerning)
//   size = 60                     native size in design units
//   lineHeight = 60               optional, defaults to the size
//   color = FFFFFF                fill colour, RGB hex
//   outline = 3                   optional outline radius in design units
//   outlineColor = 143A78
//   chars = printable | digits
//   exclude = |                   characters left out of the face
struct FontRecipe {
    std::string face;
    std::string source;
    int size = 0;
    int lineHeight = 0;
    uint32_t color = 0xFFFFFF;
    double outline = 0;
    uint32_t outlineColor = 0;
    std::vector<int> codes;
};

// Throws std::runtime_error naming the file and line on bad input.
FontRecipe readRecipe(const std::string& path);

}  // namespace tools::fontbaker
