/*
 * Checks how a text field finds its font in a shared registry, lays out glyphs and reports its
 * size. Setters only mark the field as needing a redraw, and the layout happens later, when it is
 * measured, redrawn or rendered. A failed layout differs by path: a direct redraw throws, while a
 * render logs the error and leaves the field empty. Each test registers a tiny font and removes it
 * afterwards, since the registry outlives a single field.
 */
#include "core/ui/components/textfield/VelTextField.h"
#include "support/base/TraceLines.h"

#include "TinyFont.h"
#include "platform/base/Trace.h"
#include "platform/display/Quad.h"
#include "platform/render/RenderSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>

using core::ui::components::textfield::VelBitmapFont;
using core::ui::components::textfield::VelTextField;

namespace {

class VelTextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { VelTextField::registerBitmapFont(font); }
    void TearDown() override { VelTextField::unregisterBitmapFont("tiny", false); }

    // Goes through the render path, which handles layout errors itself. Tests that expect an
    // exception call redraw directly.
    void render(VelTextField& field) { field.render(support, 1); }

    std::shared_ptr<VelTextField> field(const std::string& text = "AB", int w = 100, int h = 20)
    {
        auto f = std::make_shared<VelTextField>(w, h, text, "TINY", 10);
        // With left and top alignment the glyphs start at the box's corner, so expected positions
        // can be worked out from the glyph sizes alone.
        f->setHAlign("left");
        f->setVAlign("top");
        return f;
    }

    support::ui::UiFakeTextures textures;
    // Made from the textures, so it has to be declared after them.
    std::shared_ptr<VelBitmapFont> font = makeTinyFont(textures);
    platform::render::RenderSupport support{*textures.target};
};

}  // namespace

TEST_F(VelTextFieldTest, RegistryIgnoresCaseAndKeepsTheLastFontOfAName)
{
    EXPECT_EQ(VelTextField::getBitmapFont("tInY"), font);
    auto other = makeTinyFont(textures, "Other");
    // The explicit name wins over the font's own name "Other", and the call hands back the name it
    // was given.
    EXPECT_EQ(VelTextField::registerBitmapFont(other, "TINY"), "TINY");
    EXPECT_EQ(VelTextField::getBitmapFont("tiny"), other);
    // TearDown will unregister "tiny" once more, so removing a name that is already gone has to be
    // harmless.
    VelTextField::unregisterBitmapFont("Tiny", false);
    EXPECT_EQ(VelTextField::getBitmapFont("tiny"), nullptr);
}

TEST_F(VelTextFieldTest, LaysTheTextOutOnlyWhenDrawnOrMeasured)
{
    auto f = field();
    EXPECT_TRUE(f->requiresRedraw());
    EXPECT_EQ(f->numSymbols(), 0);
    // The order of these checks matters: asking for the width performs the pending redraw, so the
    // glyph count of 0 has to be read before it.
    EXPECT_DOUBLE_EQ(f->width(), 100);  // measuring draws first, then gives the box
    EXPECT_FALSE(f->requiresRedraw());
    EXPECT_EQ(f->numSymbols(), 2);
    // The glyph container is made anew and goes last, above the box.
    EXPECT_EQ(f->getChildAt(f->numChildren() - 1)->name(), "");
    EXPECT_EQ(
        dynamic_cast<platform::display::DisplayObjectContainer*>(f->getChildAt(f->numChildren() - 1))->numChildren(),
        2);
}

TEST_F(VelTextFieldTest, OnlyRealChangesScheduleARedraw)
{
    auto f = field();
    // Each setter is given the value the field already holds. Kerning, autoScale, autoSize and
    // colour were not set by the helper, so these entries also pin their defaults, and "Tiny"
    // differs from "TINY" only in case.
    const std::vector<std::pair<const char*, std::function<void()>>> unchanged{
        {"text", [&] { f->setText("AB"); }},           {"font", [&] { f->setFontName("Tiny"); }},
        {"size", [&] { f->setFontSize(10); }},         {"color", [&] { f->setColor(0xFFFFFFFF); }},
        {"kerning", [&] { f->setKerning(true); }},     {"autoScale", [&] { f->setAutoScale(true); }},
        {"autoSize", [&] { f->setAutoSize("none"); }}, {"hAlign", [&] { f->setHAlign("left"); }}};
    for (const auto& [what, set] : unchanged) {
        // A new field starts out needing a redraw, so the flag is cleared before each setter is
        // tried.
        f->redraw();
        set();
        EXPECT_FALSE(f->requiresRedraw()) << what;
    }
    f->setWidth(100);
    EXPECT_TRUE(f->requiresRedraw()) << "width always redraws";
    f->redraw();
    f->setText("A");
    EXPECT_TRUE(f->requiresRedraw());
}

TEST_F(VelTextFieldTest, RefusesUnknownAlignmentsAndKeepsTheOldOne)
{
    auto f = field();
    try {
        f->setHAlign("middle");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid horizontal align: middle");
    }
    // "left" is a valid alignment, but only horizontally.
    EXPECT_THROW(f->setVAlign("left"), std::invalid_argument);
    EXPECT_EQ(f->hAlign(), "left");
    EXPECT_EQ(f->vAlign(), "top");
}

TEST_F(VelTextFieldTest, AutoSizeFitsTheBoxToTheText)
{
    auto f = field("AB");
    f->setAutoSize("horizontal");
    EXPECT_DOUBLE_EQ(f->width(), 11);  // B at 6, 5 wide
    f->setText("");
    EXPECT_DOUBLE_EQ(f->width(), 0);
    // The box starts 5 high, too low for two lines, and grows to 11 + 8 = 19.
    auto tall = field("A\nA", 100, 5);
    tall->setAutoSize("vertical");
    EXPECT_DOUBLE_EQ(tall->height(), 19);  // second A at 11, 8 high
}

TEST_F(VelTextFieldTest, BorderFramesTheBoxInTheFieldsColour)
{
    auto f = field("A", 30, 20);
    f->setColor(0xFF123456);
    f->setBorder(true);
    // The frame is the third child, after the two that remain once the border is taken off again.
    auto* frame = dynamic_cast<platform::display::DisplayObjectContainer*>(f->getChildAt(2));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->numChildren(), 4);
    auto* right = static_cast<platform::display::Quad*>(frame->getChildAt(1));
    // The right-hand bar starts one unit inside the box, at 30 - 1.
    EXPECT_DOUBLE_EQ(right->x(), 29);
    EXPECT_DOUBLE_EQ(right->height(), 20);
    // The bars take the colour without its alpha byte: 0xFF123456 becomes 0x123456.
    EXPECT_EQ(right->color(), 0x123456u);
    f->setBorder(false);
    EXPECT_FALSE(f->border());
    EXPECT_EQ(f->numChildren(), 2);
}

TEST_F(VelTextFieldTest, AnUnregisteredFontThrowsOnRedrawButDrawsNothingAndLogsOnceOnRender)
{
    auto f = std::make_shared<VelTextField>(50, 20, "AB", "Nowhere", 10);
    try {
        f->redraw();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Bitmap font not registered: nowhere");
    }
    support::base::TraceLines capture;
    auto& lines = capture.lines;
    // The first render logs the error and clears the redraw flag, so the second has nothing to lay
    // out and logs nothing.
    render(*f);
    render(*f);
    EXPECT_EQ(lines, std::vector<std::string>{"Error :: VelTextField: Bitmap font not registered: nowhere"});
    EXPECT_FALSE(f->requiresRedraw());
    EXPECT_EQ(f->numSymbols(), 0);
}

TEST_F(VelTextFieldTest, TooManyGlyphsOnRenderLeaveTheFieldEmpty)
{
    // The huge box and the switched-off scaling keep the text from being limited by space, so the
    // number of glyphs is what makes the layout fail.
    auto f = field("A", INT_MAX, INT_MAX);
    // One glyph is drawn first, so the final count of 0 shows that old glyphs are removed as well.
    f->redraw();
    f->setAutoScale(false);
    f->setText(std::string(8193, 'A'));
    support::base::TraceLines quiet;
    render(*f);
    EXPECT_EQ(f->numSymbols(), 0);
    EXPECT_FALSE(f->requiresRedraw());
}
