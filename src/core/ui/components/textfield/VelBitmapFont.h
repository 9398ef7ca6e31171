#pragma once

#include "core/ui/components/textfield/VelBitmapChar.h"
#include "core/ui/components/textfield/VelCharLocation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObjectContainer;
}  // namespace platform::display

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager

namespace core::ui::components::textfield {

struct BitmapFontDescription;

// A bitmap font read from a BMFont description whose glyph images are atlas regions named
// prefix + face + "_" + code. Lays texts out into boxes and draws one image per glyph.
class VelBitmapFont {
public:
    static constexpr int NATIVE_SIZE = -1;
    static constexpr int MAX_DRAWN_GLYPHS = 8192;

    // An empty description leaves the defaults. Throws std::invalid_argument when the
    // description is not a font description.
    explicit VelBitmapFont(assets::textureManager::ITextureManager* textureManager = nullptr,
                           std::string texturesPassPrefix = "", const std::string& fontXml = "");

    const std::string& name() const { return mName; }
    double size() const { return mSize; }
    double lineHeight() const { return mLineHeight; }
    double baseline() const { return mBaseline; }
    const std::string& smoothing() const { return mSmoothing; }

    void setLineHeight(double value) { mLineHeight = value; }
    void setSmoothing(std::string value) { mSmoothing = std::move(value); }

    void dispose() {}

    VelBitmapChar* getChar(int charID);
    void addChar(int charID, std::shared_ptr<VelBitmapChar> bitmapChar);

    // The number of glyph images added. Throws std::invalid_argument past MAX_DRAWN_GLYPHS,
    // adding nothing. Glyphs keep their atlas colours: color is not applied.
    int fillWithImage(platform::display::DisplayObjectContainer& container, double width, double height,
                      const std::string& text, double fontSize = -1, uint32_t color = 0xFFFFFF,
                      const std::string& hAlign = "center", const std::string& vAlign = "center", bool autoScale = true,
                      bool kerning = true);

    // The texts joined by single spaces, each text's glyphs tinted with its colour.
    void fillWithImageDifferentColors(platform::display::DisplayObjectContainer& container, double width, double height,
                                      const std::vector<std::string>& texts, const std::vector<uint32_t>& colors,
                                      double fontSize = -1, const std::string& hAlign = "center",
                                      const std::string& vAlign = "center", bool autoScale = true, bool kerning = true);

    // The line layout in the box's units; only glyphs with a visible image are returned.
    std::vector<VelCharLocation> arrangeChars(double width, double height, const std::string& text,
                                              double fontSize = -1, const std::string& hAlign = "center",
                                              const std::string& vAlign = "center", bool autoScale = true,
                                              bool kerning = true);

private:
    void parseFontXml(const BitmapFontDescription& description);
    std::vector<VelCharLocation> checkedLayout(double width, double height, const std::string& text, double fontSize,
                                               const std::string& hAlign, const std::string& vAlign, bool autoScale,
                                               bool kerning);

    assets::textureManager::ITextureManager* mTextureManager;
    std::map<int, std::shared_ptr<VelBitmapChar>> mChars;
    std::string mName = "unknown";
    double mSize = 14;
    double mLineHeight = 14;
    double mBaseline = 14;
    std::string mSmoothing = "bilinear";
    std::string _texturesPassPrefix;
};

}  // namespace core::ui::components::textfield
