/*
 * Turns a font description and atlas textures into a table of glyphs, then lays text out with it
 * and adds one image per visible glyph to a container. Both fill methods go through checkedLayout
 * to arrangeChars, which works in the font's own units and scales to the box at the end. A text
 * that does not fit is laid out again at smaller sizes if autoScale is set; otherwise the lines
 * completed so far are the result. Locations point at glyphs owned by mChars and must not outlive
 * them.
 */
#include "core/ui/components/textfield/VelBitmapFont.h"

#include "core/assets/textureManager/ITextureManager.h"
#include "core/ui/components/textfield/BitmapFontDescription.h"
#include "core/ui/components/textfield/Utf16.h"
#include "platform/base/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/textures/Texture.h"

#include <cmath>
#include <stdexcept>

namespace core::ui::components::textfield {

namespace {

constexpr char16_t LINE_FEED = 10;
constexpr char16_t SPACE = 32;

// Cuts toward zero; a value that is not finite gives no offset.
double wholePart(double value)
{
    return std::isfinite(value) ? std::trunc(value) : 0;
}

// A room of 7 gives 3 for "center" and 7 for the far word; any other word, such as "top" or
// "left", gives 0.
double offsetFor(const std::string& align, const char* far, double room)
{
    if (align == far) return wholePart(room);
    if (align == "center") return wholePart(room / 2);
    return 0;
}

// A placement and the code unit it came from, so an overflow can back off to the wrap point.
struct Placed {
    VelCharLocation location;
    size_t index;
};
using Line = std::vector<Placed>;

}  // namespace

VelBitmapFont::VelBitmapFont(assets::textureManager::ITextureManager* textureManager, std::string texturesPassPrefix,
                             const std::string& fontXml)
    : mTextureManager(textureManager), _texturesPassPrefix(std::move(texturesPassPrefix))
{
    if (!fontXml.empty()) parseFontXml(BitmapFontDescription::parse(fontXml));
}

// Glyphs are stored before kernings are read, because each amount is kept on the second glyph of
// its pair; a pair whose second glyph is unknown is dropped.
void VelBitmapFont::parseFontXml(const BitmapFontDescription& description)
{
    mName = description.face;
    mSize = description.size;
    mLineHeight = description.lineHeight;
    mBaseline = description.base;
    if (!description.smooth) mSmoothing = "none";
    if (mSize <= 0) {
        platform::base::traceLine("[Text] Warning: invalid font size in '" + mName + "' font.");
        // arrangeChars divides by mSize, so it must be positive: 0 becomes 16 and -20 becomes 20.
        mSize = mSize == 0 ? 16 : -mSize;
    }
    for (const auto& glyph : description.glyphs) {
        const std::string region = _texturesPassPrefix + mName + "_" + std::to_string(glyph.id);
        // Without a manager the texture is null, yet the glyph is stored and its advance still
        // counts in the layout.
        auto texture = mTextureManager ? mTextureManager->getTextureInAtlas(region) : nullptr;
        mChars[glyph.id] =
            std::make_shared<VelBitmapChar>(glyph.id, std::move(texture), glyph.xOffset, glyph.yOffset, glyph.xAdvance);
    }
    for (const auto& kerning : description.kernings)
        if (VelBitmapChar* second = getChar(kerning.second)) second->addKerning(kerning.first, kerning.amount);
}

VelBitmapChar* VelBitmapFont::getChar(int charID)
{
    const auto it = mChars.find(charID);
    return it == mChars.end() ? nullptr : it->second.get();
}

void VelBitmapFont::addChar(int charID, std::shared_ptr<VelBitmapChar> bitmapChar)
{
    mChars[charID] = std::move(bitmapChar);
}

std::vector<VelCharLocation> VelBitmapFont::arrangeChars(double width, double height, const std::string& utf8,
                                                         double fontSize, const std::string& hAlign,
                                                         const std::string& vAlign, bool autoScale, bool kerning)
{
    const std::u16string text = Utf16::fromUtf8(utf8);
    if (text.empty()) return {};
    // Negative sizes are multiples of the font's own: -1 gives mSize and -2 twice that.
    if (fontSize < 0) fontSize *= -mSize;
    if (!(fontSize > 0) || !std::isfinite(fontSize)) return {};  // no size to draw at (NaN included)

    std::vector<Line> lines;
    double scale = 1, boxWidth = 0, boxHeight = 0, lineTop = 0;
    bool finished = false;
    while (!finished) {
        lines.clear();
        lineTop = 0;
        scale = fontSize / mSize;
        // The box is converted to font units so glyph metrics apply unscaled: size 10 with an
        // mSize of 20 turns a width of 100 into 200.
        boxWidth = width / scale;
        boxHeight = height / scale;

        if (mLineHeight <= boxHeight) {
            // Index of the last space on the current line, or -1 when it has none.
            long wrapPoint = -1;
            // Code of the glyph before, for kerning; -1 at a line start, which no code unit
            // equals.
            int previous = -1;
            double pen = 0;
            Line line;
            bool givenUp = false;
            const size_t last = text.size() - 1;
            for (size_t i = 0; i < text.size() && !finished && !givenUp; ++i) {
                const char16_t c = text[i];
                bool lineFull = false;
                if (c == LINE_FEED) {
                    lineFull = true;
                } else if (VelBitmapChar* glyph = getChar(c); !glyph) {
                    platform::base::trace("[Text] Missing character:", static_cast<int>(c));
                } else {
                    if (c == SPACE) wrapPoint = static_cast<long>(i);
                    if (kerning) pen += glyph->getKerning(previous);
                    VelCharLocation location(glyph);
                    location.x = pen + glyph->xOffset();
                    location.y = lineTop + glyph->yOffset();
                    line.push_back({location, i});
                    pen += glyph->xAdvance();
                    previous = c;
                    // The picture's right edge is tested, not the advance, so blank space after a
                    // glyph may hang over the box.
                    if (location.x + glyph->width() > boxWidth) {
                        // Back off to the wrap point, or drop just the glyph that overflowed.
                        const size_t keepUpTo = wrapPoint < 0 ? i - 1 : static_cast<size_t>(wrapPoint);
                        // At i = 0, i - 1 wraps to the largest size_t; the second test then
                        // empties the line.
                        while (!line.empty() && (line.back().index > keepUpTo || keepUpTo == static_cast<size_t>(-1)))
                            line.pop_back();
                        // The overflowing glyph was the first on its line, so moving it to a new
                        // line would repeat for ever.
                        if (line.empty()) {
                            givenUp = true;
                            break;
                        }
                        // The loop's ++i resumes after the kept part: when "to be" overflows at
                        // "e", i goes back to the space and "be" is placed again on the next line.
                        i = keepUpTo;
                        lineFull = true;
                    }
                }
                // Tested after the back-off, so a last character that moves to the next line does
                // not end the layout early.
                if (i == last) {
                    lines.push_back(std::move(line));
                    finished = true;
                } else if (lineFull) {
                    lines.push_back(std::move(line));
                    line.clear();
                    // The space a line broke at is dropped so that it does not count in the
                    // alignment.
                    if (wrapPoint == static_cast<long>(i)) lines.back().pop_back();
                    // The next line would end at lineTop + 2 * mLineHeight: with lines of 14 in a
                    // box of 40, the second ends at 28 and fits, the third at 42 does not.
                    if (lineTop + 2 * mLineHeight > boxHeight) {
                        givenUp = true;
                        break;
                    }
                    pen = 0;
                    lineTop += mLineHeight;
                    wrapPoint = -1;
                    previous = -1;
                }
            }
        }
        // A size too large for a step of 1 to lower it would be tried for ever.
        if (finished || !autoScale || fontSize <= 3 || fontSize - 1 == fontSize) break;
        // Sizes go down in steps of 1: from 12 through 11 and so on, with 3 as the last one tried.
        fontSize -= 1;
    }

    const double bottom = lineTop + mLineHeight;
    const double yOffset = offsetFor(vAlign, "bottom", boxHeight - bottom);
    std::vector<VelCharLocation> result;
    for (Line& line : lines) {
        if (line.empty()) continue;
        const VelCharLocation& end = line.back().location;
        // Taking the offset away gives back the pen position, so this is where the pen stood after
        // the last glyph, not the picture's edge.
        const double right = end.x - end.character->xOffset() + end.character->xAdvance();
        const double xOffset = offsetFor(hAlign, "right", boxWidth - right);
        for (Placed& placed : line) {
            VelCharLocation& location = placed.location;
            // Glyphs without a picture have shaped the line but need no image.
            if (!(location.character->width() > 0 && location.character->height() > 0)) continue;
            location.x = scale * (location.x + xOffset);
            location.y = scale * (location.y + yOffset);
            location.scale = scale;
            result.push_back(location);
        }
    }
    return result;
}

std::vector<VelCharLocation> VelBitmapFont::checkedLayout(double width, double height, const std::string& text,
                                                          double fontSize, const std::string& hAlign,
                                                          const std::string& vAlign, bool autoScale, bool kerning)
{
    auto locations = arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    // Thrown before the fill methods create an image, so the container stays untouched; 8192
    // visible glyphs still pass.
    if (locations.size() > MAX_DRAWN_GLYPHS)
        throw std::invalid_argument("Bitmap Font text is limited to " + std::to_string(MAX_DRAWN_GLYPHS) +
                                    " characters.");
    return locations;
}

int VelBitmapFont::fillWithImage(platform::display::DisplayObjectContainer& container, double width, double height,
                                 const std::string& text, double fontSize, uint32_t, const std::string& hAlign,
                                 const std::string& vAlign, bool autoScale, bool kerning)
{
    const auto locations = checkedLayout(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    for (const VelCharLocation& location : locations) {
        auto image = location.character->createImage();
        image->setPosition(location.x, location.y);
        image->setScale(location.scale);
        container.addChild(image);
    }
    return static_cast<int>(locations.size());
}

void VelBitmapFont::fillWithImageDifferentColors(platform::display::DisplayObjectContainer& container, double width,
                                                 double height, const std::vector<std::string>& texts,
                                                 const std::vector<uint32_t>& colors, double fontSize,
                                                 const std::string& hAlign, const std::string& vAlign, bool autoScale,
                                                 bool kerning)
{
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) joined += (i ? " " : "") + texts[i];
    const auto locations = checkedLayout(width, height, joined, fontSize, hAlign, vAlign, autoScale, kerning);

    size_t next = 0;
    for (size_t t = 0; t < texts.size() && next < locations.size(); ++t) {
        // Locations carry no text index, so they are dealt out by count: for "ab c" and "d" the
        // first three go to the first text and the fourth to the second. Spaces and codes 9 to 13
        // are left out of the count.
        size_t count = 0;
        for (char16_t c : Utf16::fromUtf8(texts[t]))
            if (!(c == ' ' || (c >= 9 && c <= 13))) ++count;
        const uint32_t color = t < colors.size() ? colors[t] : 0xFFFFFF;
        for (size_t k = 0; k < count && next < locations.size(); ++k, ++next) {
            const VelCharLocation& location = locations[next];
            auto image = location.character->createImage();
            image->setPosition(location.x, location.y);
            image->setScale(location.scale);
            image->setColor(color);
            container.addChild(image);
        }
    }
}

}  // namespace core::ui::components::textfield
