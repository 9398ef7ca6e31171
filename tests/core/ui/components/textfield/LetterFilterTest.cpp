#include "core/ui/components/textfield/LetterFilter.h"
#include "core/ui/components/textfield/Utf16.h"

#include <gtest/gtest.h>

using core::ui::components::textfield::LetterFilter;
using core::ui::components::textfield::Utf16;

TEST(LetterFilter, KeepsOnlyLettersThenCutsToTheLimit)
{
    struct Case {
        const char* typed;
        int maxLength;
        const char* kept;
    };
    const Case cases[] = {
        {"cat", 13, "cat"},
        {"cat5", 13, "cat"},          // a digit typed last
        {"ca t", 13, "cat"},          // a space inside a paste
        {"1a!b[c`d{e", 13, "abcde"},  // the codes just outside both letter ranges
        {"AZaz@[`{", -1, "AZaz"},
        {"wörd", 13, "wrd"},                       // letters outside ASCII are not board letters
        {"abcdefghijklmn", 13, "abcdefghijklm"},   // the fourteenth letter is cut
        {"abcdefghijklm!n", 13, "abcdefghijklm"},  // filtering comes before the cut
        {"abc", 0, ""},
        {"", 13, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LetterFilter::apply(c.typed, c.maxLength), c.kept) << c.typed;
}

TEST(Utf16, CountsCodeUnitsAndRoundTrips)
{
    EXPECT_EQ(Utf16::fromUtf8("A|"), u"A|");
    EXPECT_EQ(Utf16::fromUtf8("\xC3\xA9"), u"\u00E9");
    EXPECT_EQ(Utf16::fromUtf8("\xF0\x9F\x98\x80").size(), 2u);  // outside the basic plane: a surrogate pair
    for (const char* text : {"plain", "\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"})
        EXPECT_EQ(Utf16::toUtf8(Utf16::fromUtf8(text)), text);
}

TEST(Utf16, ReplacesMalformedInput)
{
    EXPECT_EQ(Utf16::fromUtf8("a\xFF"
                              "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf16::fromUtf8("\xE2\x82"), u"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(Utf16::fromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong
    EXPECT_EQ(Utf16::toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
