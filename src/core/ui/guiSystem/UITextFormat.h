#pragma once

#include <cstdint>
#include <string>

namespace core::ui::guiSystem {

// The text settings a layout gives a text control or a button label.
struct UITextFormat {
    // Alignment comes before the bold flag here, unlike the fields.
    UITextFormat(int widthIn, int heightIn, std::string textIn, std::string fontNameIn = "Verdana",
                 double fontSizeIn = 12, uint32_t colorIn = 0, std::string alignIn = "left", bool boldIn = false)
        : width(widthIn),
          height(heightIn),
          text(std::move(textIn)),
          fontName(std::move(fontNameIn)),
          fontSize(fontSizeIn),
          color(colorIn),
          bold(boldIn),
          align(std::move(alignIn))
    {}

    int width;
    int height;
    std::string text;
    std::string fontName;
    double fontSize;
    uint32_t color;
    bool bold;
    std::string align;
};

}  // namespace core::ui::guiSystem
