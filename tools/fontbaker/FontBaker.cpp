/*
 * Draws the glyphs of a Type 1 face with FreeType and describes them as BMFont XML. For each code,
 * bake loads the outlines at the native size to fix the box and metrics, then loads them again at
 * the scaled size and renders them into that same box multiplied by the scale. Fill and stroke are
 * rendered as separate coverage maps and then blended into one straight-alpha image. BakedFont
 * keeps its metrics unscaled, and bmfontXml multiplies them on output.
 */
#include "FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_BITMAP_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace tools::fontbaker {

namespace {

// FreeType returns 0 for success, so a nonzero code becomes an exception that names the step.
void check(FT_Error error, const std::string& what)
{
    if (error) throw std::runtime_error(what + " failed (FreeType error " + std::to_string(error) + ")");
}

struct Library {
    FT_Library handle = nullptr;
    Library() { check(FT_Init_FreeType(&handle), "FT_Init_FreeType"); }
    ~Library() { FT_Done_FreeType(handle); }
};

// Must be destroyed before its Library, which is why bake declares the Library first. If attaching
// the .afm throws, this destructor does not run, and closing the Library releases the opened face.
struct Face {
    FT_Face handle = nullptr;
    Face(FT_Library library, const std::string& fontDir, const std::string& source)
    {
        const std::string base = fontDir + "/" + source;
        check(FT_New_Face(library, (base + ".t1").c_str(), 0, &handle), "opening " + base + ".t1");
        check(FT_Attach_File(handle, (base + ".afm").c_str()), "attaching " + base + ".afm");
    }
    ~Face() { FT_Done_Face(handle); }
};

using GlyphPtr = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// Whole pixels with y pointing up, measured from the glyph's origin on the baseline. Bottom is
// negative for a descender.
struct Box {
    int left = 0, bottom = 0, width = 0, height = 0;
};

// The fill and, for outlined faces, the stroke band around it, at one pixel size.
struct Shapes {
    GlyphPtr fill{nullptr, FT_Done_Glyph};
    GlyphPtr stroke{nullptr, FT_Done_Glyph};
    FT_Pos advance = 0;
};

// Leaves the face set to pixelSize, so the last call decides the current size. A strokeRadius of 0
// leaves stroke null, which the callers test to tell plain faces from outlined ones.
Shapes loadShapes(FT_Library library, FT_Face face, int code, int pixelSize, double strokeRadius)
{
    // Sizes are in 1/64 point, and at 72 dpi a point is a pixel: pixelSize 60 passes 3840 for an
    // em of 60 pixels. The width of 0 means the same as the height.
    check(FT_Set_Char_Size(face, 0, pixelSize * 64, 72, 72), "FT_Set_Char_Size");
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    // Index 0 is the font's missing-glyph picture, which would otherwise be baked as if it were
    // the character.
    if (index == 0) throw std::runtime_error("the font has no glyph for code " + std::to_string(code));
    // Without hinting the outline grows in proportion to the size, so the 1x box multiplied by the
    // scale still fits the larger drawing. Skipping bitmaps keeps the glyph an outline, as
    // outlineOf requires.
    check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "FT_Load_Glyph");
    Shapes shapes;
    shapes.advance = face->glyph->advance.x;
    FT_Glyph glyph = nullptr;
    // The face has a single glyph slot that the next load overwrites, so the outline is copied out
    // of it.
    check(FT_Get_Glyph(face->glyph, &glyph), "FT_Get_Glyph");
    shapes.fill.reset(glyph);
    if (strokeRadius > 0) {
        FT_Stroker stroker = nullptr;
        check(FT_Stroker_New(library, &stroker), "FT_Stroker_New");
        // The radius is in 1/64 pixel: 3 becomes 192. The band reaches that far to both sides of
        // the edge, and compose later hides its inner half under the fill.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(strokeRadius * 64)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph stroked = nullptr;
        // Stroking replaces the glyph it is given, so it works on a copy and the fill stays
        // intact.
        FT_Error error = FT_Glyph_Copy(glyph, &stroked);
        if (!error) error = FT_Glyph_Stroke(&stroked, stroker, 1);
        // Released before the error is checked, so a throw does not leave the stroker behind.
        FT_Stroker_Done(stroker);
        check(error, "FT_Glyph_Stroke");
        shapes.stroke.reset(stroked);
    }
    return shapes;
}

// The cast holds only for outline glyphs, which is what loadShapes produces.
FT_Outline& outlineOf(const GlyphPtr& glyph)
{
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

// Rounds outwards to whole pixels so that no edge is cut off. With xMin -90 and xMax 1000 in 1/64
// pixel, left is floor(-1.41) = -2, the right edge is ceil(15.63) = 16 and the width is 18. The
// stroke, when present, encloses the fill, so its box serves both.
Box pixelBox(const Shapes& shapes)
{
    FT_Outline& outline = outlineOf(shapes.stroke ? shapes.stroke : shapes.fill);
    // A glyph without points, such as a space, gives a box of zeros, and bake then draws no image
    // for it.
    if (outline.n_points == 0) return {};
    FT_BBox cbox;
    FT_Outline_Get_CBox(&outline, &cbox);
    Box box;
    box.left = static_cast<int>(std::floor(cbox.xMin / 64.0));
    box.bottom = static_cast<int>(std::floor(cbox.yMin / 64.0));
    box.width = static_cast<int>(std::ceil(cbox.xMax / 64.0)) - box.left;
    box.height = static_cast<int>(std::ceil(cbox.yMax / 64.0)) - box.bottom;
    return box;
}

// Coverage of the outline over a width by height bitmap whose lower left corner lies at
// (left, bottom) pixels of the glyph's own space.
std::vector<uint8_t> coverage(FT_Library library, const GlyphPtr& glyph, int left, int bottom, int width, int height)
{
    std::vector<uint8_t> gray(static_cast<size_t>(width) * height, 0);
    FT_Outline& outline = outlineOf(glyph);
    // Moves the box's lower left corner to the bitmap's origin, in 1/64 pixel. This changes the
    // caller's glyph, so the opposite shift below restores it, even when rendering fails.
    FT_Outline_Translate(&outline, -left * 64, -bottom * 64);
    FT_Bitmap bitmap;
    FT_Bitmap_Init(&bitmap);
    bitmap.rows = static_cast<unsigned>(height);
    bitmap.width = static_cast<unsigned>(width);
    // A positive pitch makes the first row in memory the top one, the order writePng expects.
    bitmap.pitch = width;
    bitmap.buffer = gray.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    const FT_Error error = FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    FT_Outline_Translate(&outline, left * 64, bottom * 64);
    check(error, "FT_Outline_Get_Bitmap");
    return gray;
}

uint8_t channel(uint32_t rgb, int shift)
{
    return static_cast<uint8_t>((rgb >> shift) & 0xFF);
}

// Fill over stroke, in straight alpha.
std::vector<uint8_t> compose(const std::vector<uint8_t>& fill, const std::vector<uint8_t>* stroke, uint32_t fillColor,
                             uint32_t strokeColor)
{
    std::vector<uint8_t> rgba(fill.size() * 4);
    // Both maps must have the same size, since one index walks both. For fill 128 over full
    // stroke, fa is 0.502 and a is 1; red of FFFFFF over 143A78 is then 128 + 20 * 0.498 = 137.96,
    // stored as 138.
    for (size_t i = 0; i < fill.size(); ++i) {
        const double fa = fill[i] / 255.0;
        const double sa = stroke ? (*stroke)[i] / 255.0 : 0.0;
        const double a = fa + sa * (1 - fa);
        for (int c = 0; c < 3; ++c) {
            // Colours are RGB hex, so c = 0, 1, 2 takes shifts 16, 8, 0 and writes red, green,
            // blue.
            const int shift = 16 - 8 * c;
            // Dividing by a undoes the weighting by coverage, which gives straight alpha. Where
            // nothing is drawn a is 0, and the test avoids dividing by it.
            const double value =
                a > 0 ? (channel(fillColor, shift) * fa + channel(strokeColor, shift) * sa * (1 - fa)) / a : 0;
            rgba[i * 4 + static_cast<size_t>(c)] = static_cast<uint8_t>(std::lround(value));
        }
        rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
    return rgba;
}

// Height of the H above the baseline in whole pixels, without the outline. The font must therefore
// have an H even if the recipe leaves it out.
int capHeight(FT_Library library, FT_Face face, int size)
{
    const Shapes shapes = loadShapes(library, face, 'H', size, 0);
    FT_BBox cbox;
    FT_Outline_Get_CBox(&outlineOf(shapes.fill), &cbox);
    return static_cast<int>(std::lround(cbox.yMax / 64.0));
}

}  // namespace

BakedFont bake(const FontRecipe& recipe, const std::string& fontDir, int scale)
{
    Library library;
    Face face(library.handle, fontDir, recipe.source);
    BakedFont font;
    font.recipe = recipe;
    font.scale = scale;
    // Caps sit in the middle of the line, so a one-line label looks centred in its box.
    font.base =
        static_cast<int>(std::lround((recipe.lineHeight + capHeight(library.handle, face.handle, recipe.size)) / 2.0));

    for (int code : recipe.codes) {
        // The unit box comes from the 1x shapes, so every scale shares the same metrics.
        const Shapes unit = loadShapes(library.handle, face.handle, code, recipe.size, recipe.outline);
        const Box box = pixelBox(unit);
        BakedGlyph glyph;
        glyph.code = code;
        glyph.width = box.width;
        glyph.height = box.height;
        glyph.xOffset = box.left;
        // Distance from the top of the line down to the top of the box, turning y-up into y-down.
        // With base 52, bottom -2 and height 48 the top is at 46, so the offset is 6.
        glyph.yOffset = font.base - (box.bottom + box.height);
        // The advance is widened by one outline radius: 2100 / 64 + 3 = 35.8 becomes 36.
        glyph.xAdvance = static_cast<int>(std::lround(unit.advance / 64.0 + recipe.outline));
        // A glyph with an empty box keeps its empty rgba but is still added, so a space still
        // moves the pen.
        if (box.width > 0 && box.height > 0) {
            const Shapes drawn =
                loadShapes(library.handle, face.handle, code, recipe.size * scale, recipe.outline * scale);
            // The bitmap takes its sides from the unit box, not from a box measured at the larger
            // size, which might not be an exact multiple. A unit box from -2 to 16 becomes -6 to
            // 48 at scale 3.
            const int w = box.width * scale, h = box.height * scale;
            const auto fill = coverage(library.handle, drawn.fill, box.left * scale, box.bottom * scale, w, h);
            std::vector<uint8_t> stroke;
            if (drawn.stroke)
                stroke = coverage(library.handle, drawn.stroke, box.left * scale, box.bottom * scale, w, h);
            glyph.rgba = compose(fill, drawn.stroke ? &stroke : nullptr, recipe.color, recipe.outlineColor);
        }
        font.glyphs.push_back(std::move(glyph));
    }

    check(FT_Set_Char_Size(face.handle, 0, recipe.size * 64, 72, 72), "FT_Set_Char_Size");
    // Kerning depends on order, so each code is tried on both sides of each other one and the work
    // grows with the square of the charset.
    for (int first : recipe.codes) {
        for (int second : recipe.codes) {
            FT_Vector kern{0, 0};
            const FT_UInt left = FT_Get_Char_Index(face.handle, static_cast<FT_ULong>(first));
            const FT_UInt right = FT_Get_Char_Index(face.handle, static_cast<FT_ULong>(second));
            if (FT_Get_Kerning(face.handle, left, right, FT_KERNING_UNSCALED, &kern) != 0) continue;
            // Unscaled kerning is in font units. At 1000 units an em and size 60, -37 gives -2.22
            // and so -2, while -8 gives -0.48, rounds to 0 and is left out.
            const int amount =
                static_cast<int>(std::lround(static_cast<double>(kern.x) * recipe.size / face.handle->units_per_EM));
            if (amount != 0) font.kernings.push_back({first, second, amount});
        }
    }
    return font;
}

// Metrics are multiplied after they were rounded at 1x, so an offset of 5 is exactly 15 at scale 3
// and the layout does not drift between scales.
std::string bmfontXml(const BakedFont& font)
{
    const int k = font.scale;
    const FontRecipe& r = font.recipe;
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\"?>\n<font>\n";
    // Bold is derived from the source file's name and prints as 1 or 0.
    xml << "  <info face=\"" << r.face << "\" size=\"" << r.size << "\" bold=\""
        << (r.source.find("Demi") != std::string::npos)
        << "\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" padding=\"0,0,0,0\""
        << " spacing=\"0,0\" outline=\"" << std::lround(r.outline * k) << "\"/>\n";
    xml << "  <common lineHeight=\"" << r.lineHeight * k << "\" base=\"" << font.base * k
        << "\" pages=\"0\" packed=\"0\"/>\n";
    xml << "  <chars count=\"" << font.glyphs.size() << "\">\n";
    for (const BakedGlyph& g : font.glyphs) {
        xml << "    <char id=\"" << g.code << "\" width=\"" << g.width * k << "\" height=\"" << g.height * k
            << "\" xoffset=\"" << g.xOffset * k << "\" yoffset=\"" << g.yOffset * k << "\" xadvance=\""
            << g.xAdvance * k << "\"/>\n";
    }
    xml << "  </chars>\n";
    xml << "  <kernings count=\"" << font.kernings.size() << "\">\n";
    for (const Kerning& kern : font.kernings)
        xml << "    <kerning first=\"" << kern.first << "\" second=\"" << kern.second << "\" amount=\""
            << kern.amount * k << "\"/>\n";
    xml << "  </kernings>\n</font>\n";
    return xml.str();
}

}  // namespace tools::fontbaker
