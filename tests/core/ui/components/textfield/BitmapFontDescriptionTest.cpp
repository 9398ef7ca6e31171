/*
 * Feeds small XML texts to BitmapFontDescription::parse and checks the plain values it returns.
 * The three cases cover a full description, one with absent or unreadable values, and text that is
 * refused with an exception.
 */
#include "core/ui/components/textfield/BitmapFontDescription.h"

#include <gtest/gtest.h>

#include <stdexcept>

using core::ui::components::textfield::BitmapFontDescription;

TEST(BitmapFontDescription, ReadsTheFaceMetricsGlyphsAndKernings)
{
    const auto d = BitmapFontDescription::parse(R"(<?xml version="1.0"?>
<font>
  <info face="Tiny" size="10" smooth="0"/>
  <common lineHeight="12.5" base="9" scaleW="256"/>
  <pages><page id="0" file="ignored.png"/></pages>
  <chars count="2">
    <char id="65" x="5" y="6" width="7" height="8" xoffset="-1.5" yoffset="2" xadvance="6"/>
    <char id="32" xadvance="3"/>
  </chars>
  <kernings><kerning first="65" second="32" amount="-0.5"/></kernings>
</font>)");
    EXPECT_EQ(d.face, "Tiny");
    EXPECT_DOUBLE_EQ(d.size, 10);
    EXPECT_DOUBLE_EQ(d.lineHeight, 12.5);
    EXPECT_DOUBLE_EQ(d.base, 9);
    EXPECT_FALSE(d.smooth);
    ASSERT_EQ(d.glyphs.size(), 2u);
    // Glyphs keep the order of the file, so index 0 is "A" and index 1 the space, which gives only
    // an id and an advance.
    EXPECT_EQ(d.glyphs[0].id, 65);
    EXPECT_DOUBLE_EQ(d.glyphs[0].xOffset, -1.5);
    EXPECT_DOUBLE_EQ(d.glyphs[0].yOffset, 2);
    EXPECT_DOUBLE_EQ(d.glyphs[0].xAdvance, 6);
    EXPECT_EQ(d.glyphs[1].id, 32);
    ASSERT_EQ(d.kernings.size(), 1u);
    EXPECT_DOUBLE_EQ(d.kernings[0].amount, -0.5);
}

TEST(BitmapFontDescription, AbsentOrUnreadableValuesKeepTheirDefaults)
{
    // "big" is no number, so size stays 14. A char without a readable id is dropped, leaving one
    // glyph, while a bad advance only falls back to 0. The "nan" matters because common number
    // parsers accept it, and it would spoil each position computed from it.
    const auto d = BitmapFontDescription::parse(
        R"(<font><info size="big"/><chars><char id="x"/><char id="66" xadvance="nan"/></chars></font>)");
    EXPECT_EQ(d.face, "unknown");
    EXPECT_DOUBLE_EQ(d.size, 14);
    EXPECT_DOUBLE_EQ(d.lineHeight, 14);
    EXPECT_DOUBLE_EQ(d.base, 14);
    EXPECT_TRUE(d.smooth);
    ASSERT_EQ(d.glyphs.size(), 1u);
    EXPECT_EQ(d.glyphs[0].id, 66);
    EXPECT_DOUBLE_EQ(d.glyphs[0].xAdvance, 0);
}

TEST(BitmapFontDescription, RefusesTextThatIsNotAFontDescription)
{
    // The first text is broken XML. The second is well formed but has the wrong root element, and
    // both must give the same exception type.
    EXPECT_THROW(BitmapFontDescription::parse("<font><info"), std::invalid_argument);
    EXPECT_THROW(BitmapFontDescription::parse("<TextureAtlas/>"), std::invalid_argument);
}
