/*
 * Checks how VelBitmapFont reads a font and lays out text, using the tiny font from TinyFont.h,
 * whose small whole-number metrics let each position be worked out by hand. Most tests call
 * arrangeChars through the layout helper, which reduces the result to character codes and
 * positions. The last ones call the fill methods, which turn such a layout into images in a
 * Sprite. Layout happens in unscaled font units: the box is divided by the scale, and the finished
 * positions are multiplied by it.
 */
#include "core/ui/components/textfield/VelBitmapFont.h"
#include "support/base/TraceLines.h"

#include "TinyFont.h"
#include "platform/base/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using core::ui::components::textfield::VelBitmapFont;
using core::ui::components::textfield::VelCharLocation;

namespace {

// Positions are compared exactly, which works because the layouts tested this way come out in
// whole numbers.
struct Spot {
    int code;
    double x, y;
    bool operator==(const Spot&) const = default;
};

// Lets GoogleTest print readable spots when a comparison fails. It has to be in the same namespace
// as Spot to be found.
std::ostream& operator<<(std::ostream& out, const Spot& s)
{
    return out << "{" << char(s.code) << " " << s.x << "," << s.y << "}";
}

class VelBitmapFontTest : public ::testing::Test {
protected:
    // The default size -1 means one times the native size, so the scale is 1 and positions equal
    // font units.
    std::vector<Spot> layout(double width, double height, const std::string& text, double size = -1,
                             const std::string& hAlign = "left", const std::string& vAlign = "top",
                             bool autoScale = true, bool kerning = true)
    {
        std::vector<Spot> spots;
        for (const VelCharLocation& l :
             font->arrangeChars(width, height, text, size, hAlign, vAlign, autoScale, kerning))
            spots.push_back({l.character->charID(), l.x, l.y});
        return spots;
    }

    // The order matters: font is built from textures and keeps using its address, and traces is
    // bound to a member of capture, so each must come after what it depends on.
    support::ui::UiFakeTextures textures;
    std::shared_ptr<VelBitmapFont> font = makeTinyFont(textures);
    support::base::TraceLines capture;
    std::vector<std::string>& traces = capture.lines;
};

}  // namespace

TEST_F(VelBitmapFontTest, ReadsTheDescriptionAndTakesGlyphImagesFromTheAtlas)
{
    EXPECT_EQ(font->name(), "Tiny");
    EXPECT_DOUBLE_EQ(font->size(), 10);
    EXPECT_DOUBLE_EQ(font->lineHeight(), 10);
    EXPECT_DOUBLE_EQ(font->baseline(), 8);
    ASSERT_NE(font->getChar('A'), nullptr);
    EXPECT_DOUBLE_EQ(font->getChar('A')->width(), 6);
    EXPECT_EQ(font->getChar(' ')->texture(), nullptr);  // no region: placed but never drawn
    EXPECT_DOUBLE_EQ(font->getChar('B')->getKerning('A'), -2);
    // One lookup in spite of several getChar calls: the image is not fetched again for each
    // request.
    EXPECT_EQ(textures.lookups["font/Tiny_65"], 1);
}

TEST_F(VelBitmapFontTest, InvalidNativeSizeIsTracedAndCorrected)
{
    // Zero is replaced by 16, while a negative size only loses its sign.
    for (const auto& [size, corrected] : std::vector<std::pair<const char*, double>>{{"0", 16}, {"-12", 12}}) {
        // Without this the second pass would also see the first warning, and the exact comparison
        // would fail.
        traces.clear();
        VelBitmapFont bad(&textures, "font/", std::string(R"(<font><info face="Bad" size=")") + size + R"("/></font>)");
        EXPECT_DOUBLE_EQ(bad.size(), corrected);
        EXPECT_EQ(traces, std::vector<std::string>{"[Text] Warning: invalid font size in 'Bad' font."});
    }
}

TEST_F(VelBitmapFontTest, PlacesGlyphsWithKerningExceptAtTheStartOfALine)
{
    EXPECT_EQ(layout(100, 100, "AB"), (std::vector<Spot>{{'A', 0, 1}, {'B', 6, 1}}));  // 7 - 2 + 1
    EXPECT_EQ(layout(100, 100, "AB", -1, "left", "top", true, false), (std::vector<Spot>{{'A', 0, 1}, {'B', 8, 1}}));
    // At the start of a line the -2 kerning is not applied, so B sits at its own offset 1. Its y
    // is one line height plus its offset: 10 + 1.
    EXPECT_EQ(layout(100, 100, "A\nB"), (std::vector<Spot>{{'A', 0, 1}, {'B', 1, 11}}));
}

TEST_F(VelBitmapFontTest, LineFeedsEndLinesButATrailingOneAddsNoLine)
{
    EXPECT_EQ(layout(100, 100, "A\n"), (std::vector<Spot>{{'A', 0, 1}}));
    // The empty line in the middle does count, so the second A is at 2 * 10 + 1 = 21.
    EXPECT_EQ(layout(100, 100, "A\n\nA"), (std::vector<Spot>{{'A', 0, 1}, {'A', 0, 21}}));
    // A trailing line feed leaves one line to centre on: (100 - 10) / 2 = 45.
    EXPECT_EQ(layout(100, 100, "A\n", -1, "left", "center"), (std::vector<Spot>{{'A', 0, 46}}));
}

TEST_F(VelBitmapFontTest, WrapsAtTheLastSpaceAndDropsTheSpaceAtTheBreak)
{
    // Two A's and the space reach 18, and the next A would end at 18 + 6 = 24, past 20. The line
    // breaks at the space, which gets no spot of its own.
    EXPECT_EQ(layout(20, 20, "AA AA"), (std::vector<Spot>{{'A', 0, 1}, {'A', 7, 1}, {'A', 0, 11}, {'A', 7, 11}}));
}

TEST_F(VelBitmapFontTest, BreaksAWordWiderThanTheBoxBeforeTheGlyphThatOverflows)
{
    // Fitting is judged by the image and not by the advance: the third A ends at 14 + 6 = 20 and
    // stays, though its advance reaches 21. The fourth would end at 27 and moves down.
    EXPECT_EQ(layout(20, 20, "AAAA"), (std::vector<Spot>{{'A', 0, 1}, {'A', 7, 1}, {'A', 14, 1}, {'A', 0, 11}}));
}

TEST_F(VelBitmapFontTest, BacksOffToTheWrapPointWhenMissingCharactersLieBetween)
{
    // The two tabs have no glyph: backing off three code units would drop "A", " " and "A".
    EXPECT_EQ(layout(20, 20, "AA \t\tAA"), (std::vector<Spot>{{'A', 0, 1}, {'A', 7, 1}, {'A', 0, 11}, {'A', 7, 11}}));
    // Walked again on the second line after the back-off.
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "[Text] Missing character: 9"), 4);
}

TEST_F(VelBitmapFontTest, TabsAndCarriageReturnsAreOrdinaryMissingCharacters)
{
    // A missing character takes no room and doesn't break a kerning pair: B is still kerned
    // against A across the tab, at 7 - 2 + 1 = 6. The last A starts at 5 + 6 = 11.
    EXPECT_EQ(layout(100, 100, "A\tB\rA"), (std::vector<Spot>{{'A', 0, 1}, {'B', 6, 1}, {'A', 11, 1}}));
    EXPECT_EQ(traces, (std::vector<std::string>{"[Text] Missing character: 9", "[Text] Missing character: 13"}));
}

TEST_F(VelBitmapFontTest, ShrinksByWholeStepsUntilTheTextFits)
{
    // At size 5 (scale 0.5) the box is 28 units wide: four A's on one line, centred down to 5.
    const auto placed = font->arrangeChars(14, 10, "AAAA", 10, "left", "center");
    // Size 6 is not enough: the box is then about 23.3 by 16.7 units, the fourth A would end at
    // 27, and a second line needs a height of 20. At size 5 it fits, and its x is 21 * 0.5 = 10.5.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_DOUBLE_EQ(placed[0].scale, 0.5);
    EXPECT_DOUBLE_EQ(placed[3].x, 10.5);
    EXPECT_DOUBLE_EQ(placed[3].y, 3);  // (1 + 5) * 0.5
}

TEST_F(VelBitmapFontTest, StopsShrinkingAtThreeAndDrawsWhatFitted)
{
    // At size 3 the 10-unit box holds three lines of four.
    const auto placed = font->arrangeChars(10, 10, std::string(20, 'A'), 10);
    // The box is 10 / 0.3, about 33.3 units each way. A fifth A would end at 34 and a fourth line
    // at 40, so 12 of the 20 glyphs remain.
    ASSERT_EQ(placed.size(), 12u);
    EXPECT_DOUBLE_EQ(placed[0].scale, 0.3);
}

TEST_F(VelBitmapFontTest, WithoutAutoScaleCutsAfterTheLastLineThatHasRoom)
{
    // Two lines of "AA" fill the height of 20. The third line would need 30, so its two glyphs are
    // left out.
    EXPECT_EQ(layout(20, 20, "AA AA AA", -1, "left", "top", false).size(), 4u);
    EXPECT_TRUE(layout(100, 9, "A", -1, "left", "top", false).empty());  // lower than one line
    EXPECT_TRUE(layout(100, 2, "A", 10).empty());                        // still lower at size 3
}

TEST_F(VelBitmapFontTest, AlignsLinesByWholeUnits)
{
    // Centring rounds down: (20 - 7) / 2 = 6.5 gives x 6, and (21 - 10) / 2 = 5.5 gives 5, to
    // which the glyph offset 1 is added. Right and bottom give 20 - 7 = 13 and 11 + 1 = 12.
    struct Case {
        const char* hAlign;
        const char* vAlign;
        Spot a;
    };
    // Box 20 x 21, one line 7 wide and 10 high.
    for (const Case& c : {Case{"left", "top", {'A', 0, 1}}, Case{"center", "center", {'A', 6, 6}},
                          Case{"right", "bottom", {'A', 13, 12}}})
        EXPECT_EQ(layout(20, 21, "A", -1, c.hAlign, c.vAlign), std::vector<Spot>{c.a}) << c.hAlign << " " << c.vAlign;
    // A space at a break does not count for the right edge: "A" alone on each line.
    EXPECT_EQ(layout(10, 30, "A A", -1, "right", "top"), (std::vector<Spot>{{'A', 3, 1}, {'A', 3, 11}}));
}

TEST_F(VelBitmapFontTest, ResolvesNegativeSizesFromTheNativeSizeAndDrawsNothingAtNoSize)
{
    // A negative size is a multiple of the native size, so -2 means 20 and scale 2. A positive one
    // is used directly: 15 / 10 = 1.5.
    EXPECT_DOUBLE_EQ(font->arrangeChars(100, 100, "A", -2)[0].scale, 2);
    EXPECT_DOUBLE_EQ(font->arrangeChars(100, 100, "A", 15)[0].scale, 1.5);
    EXPECT_TRUE(layout(100, 100, "A", 0).empty());
    // NaN compares false with any number, and infinity less 1 is still infinity, so shrinking
    // could never bring either to a size that fits.
    EXPECT_TRUE(layout(100, 100, "A", std::nan("")).empty());
    EXPECT_TRUE(layout(100, 100, "A", INFINITY).empty());
    // Too large for a step of 1 to shrink it: the layout gives up instead of trying for ever.
    EXPECT_TRUE(layout(10, 10, std::string(20, 'A'), 1e300).empty());
    EXPECT_TRUE(layout(100, 100, "").empty());
}

TEST_F(VelBitmapFontTest, FillAddsOneScaledImagePerGlyph)
{
    platform::display::Sprite container;
    EXPECT_EQ(font->fillWithImage(container, 100, 100, "", 20), 0);
    // The space is placed but gets no image, so two are added and B is child 1. It also separates
    // A from B, so no kerning enters the position below.
    EXPECT_EQ(font->fillWithImage(container, 100, 100, "A B", 20, 0xFF0000, "left", "top"), 2);
    ASSERT_EQ(container.numChildren(), 2);
    auto* b = dynamic_cast<platform::display::Image*>(container.getChildAt(1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->texture(), textures.regions["font/Tiny_66"]);
    EXPECT_DOUBLE_EQ(b->x(), 24);  // (7 + 4 + 1) * 2
    EXPECT_DOUBLE_EQ(b->scaleX(), 2);
    EXPECT_EQ(b->color(), 0xFFFFFFu);  // the glyph keeps its atlas colours
}

TEST_F(VelBitmapFontTest, RefusesMoreThan8192GlyphsAndAddsNothing)
{
    platform::display::Sprite container;
    // Exactly 8192 glyphs are still accepted. The huge box and the disabled scaling keep them all,
    // so that only the limit can decide.
    EXPECT_EQ(font->fillWithImage(container, INT_MAX, INT_MAX, std::string(8192, 'A'), -1, 0, "left", "top", false),
              8192);
    platform::display::Sprite other;
    try {
        font->fillWithImage(other, INT_MAX, INT_MAX, std::string(8193, 'A'), -1, 0, "left", "top", false);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Bitmap Font text is limited to 8192 characters.");
    }
    // The count is checked before the first image is added, so a refused text leaves the container
    // as it was.
    EXPECT_EQ(other.numChildren(), 0);
}

TEST_F(VelBitmapFontTest, DifferentColorsTintEachTextsGlyphs)
{
    platform::display::Sprite container;
    font->fillWithImageDifferentColors(container, 100, 100, {"AB", "A"}, {0xFF0000, 0x00FF00});
    // Children follow the order of the texts: A and B of the first, then A of the second. Child 1
    // therefore carries the first colour and child 2 the second.
    ASSERT_EQ(container.numChildren(), 3);
    EXPECT_EQ(static_cast<platform::display::Image*>(container.getChildAt(1))->color(), 0xFF0000u);
    EXPECT_EQ(static_cast<platform::display::Image*>(container.getChildAt(2))->color(), 0x00FF00u);
}
