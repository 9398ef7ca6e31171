#pragma once

namespace core::ui::components::textfield {

class VelBitmapChar;

// One glyph placed by the line layout, in the text box's units.
struct VelCharLocation {
    explicit VelCharLocation(const VelBitmapChar* c) : character(c) {}

    const VelBitmapChar* character;
    double scale = 1;
    double x = 0;
    double y = 0;
};

}  // namespace core::ui::components::textfield
