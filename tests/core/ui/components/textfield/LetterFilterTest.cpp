#include "core/ui/components/textfield/LetterFilter.h"
#include "core/ui/components/textfield/Utf16.h"

#include <gtest/gtest.h>

using core::ui::components::textfield::LetterFilter;
using core::ui::components::textfield::Utf16;

namespace {
struct Case {
    const char* text;
    int maxLength;
    const char* kept;
};
}  // namespace

TEST(LetterFilter, KeepsOnlyLettersThenCutsToTheLimit)
{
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
    for (const Case& c : cases) EXPECT_EQ(LetterFilter::apply(c.text, c.maxLength), c.kept) << c.text;
}

TEST(LetterFilter, AfterAChangeCutsToTheLimitThenTestsOnlyTheLastCharacter)
{
    const Case cases[] = {
        {"cat", 13, "cat"},
        {"cat5", 13, "cat"},
        {"c4 t", 13, "c4 t"},  // what stands before the last is not tested
        {"AZaz", -1, "AZaz"},
        {"azAZ", -1, "azAZ"},
        {"ab@", -1, "ab"},  // the codes just outside both letter ranges
        {"ab[", -1, "ab"},
        {"ab`", -1, "ab"},
        {"ab{", -1, "ab"},
        {"w\xC3\xB6", 13, "w"},                   // a letter outside ASCII is not a board letter
        {"abcdefghijklmn", 13, "abcdefghijklm"},  // the fourteenth is cut
        {"abcdefghijkl1m", 13, "abcdefghijkl"},   // the cut comes before the test
        {"\xF0\x9F\x98\x80", 13, ""},             // a last character of two units goes whole
        {"ab\xF0\x9F\x98\x80", 3, "ab"},          // and is not cut in half
        {"abc", 0, ""},
        {"", 13, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LetterFilter::afterChange(c.text, c.maxLength), c.kept) << c.text;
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
