#pragma once

#include <string>
#include <vector>

namespace core::ui::components::textfield {

// What the game reads of an AngelCode BMFont description (XML form). Absent or unreadable
// values keep the defaults below; glyph rectangles and pages are not read, since glyph
// images are atlas regions named after the face and the code.
struct BitmapFontDescription {
    struct Glyph {
        int id = 0;
        double xOffset = 0;
        double yOffset = 0;
        double xAdvance = 0;
    };
    struct Kerning {
        int first = 0;
        int second = 0;
        double amount = 0;
    };

    std::string face = "unknown";
    double size = 14;
    double lineHeight = 14;
    double base = 14;
    bool smooth = true;             // false when info's smooth is "0"
    std::vector<Glyph> glyphs;      // document order
    std::vector<Kerning> kernings;  // document order

    // Throws std::invalid_argument when the text is not well-formed XML with a font root.
    static BitmapFontDescription parse(const std::string& xml);
};

}  // namespace core::ui::components::textfield
