/*
 * Trims text for letter entry in two independent ways: apply drops every byte that is not an ASCII
 * letter, while afterChange works on 16-bit units and corrects only the end of the text. Neither
 * keeps any state.
 */
#include "core/ui/components/textfield/LetterFilter.h"

#include "core/ui/components/textfield/Utf16.h"

namespace core::ui::components::textfield {

namespace {
bool isLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isFirstHalfOfPair(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
}  // namespace

std::string LetterFilter::apply(const std::string& typed, int maxLength)
{
    // Bytes of multi-byte UTF-8 sequences are all above 0x7F, so they never pass.
    std::string letters;
    for (char c : typed)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letters.push_back(c);
    if (maxLength >= 0 && letters.size() > static_cast<size_t>(maxLength))
        letters.resize(static_cast<size_t>(maxLength));
    return letters;
}

// The cut comes before the letter test, so "ab1c" with maxLength 3 becomes "ab1" and then "ab".
std::string LetterFilter::afterChange(const std::string& text, int maxLength)
{
    std::u16string units = Utf16::fromUtf8(text);
    if (maxLength >= 0 && units.size() > static_cast<size_t>(maxLength)) {
        units.resize(static_cast<size_t>(maxLength));
        if (!units.empty() && isFirstHalfOfPair(units.back())) units.pop_back();  // half a character is none
    }
    if (!units.empty() && !isLetter(units.back())) {
        // fromUtf8 yields only whole pairs, so a first half just before the last unit means the
        // final character takes two units.
        const bool pair = units.size() >= 2 && isFirstHalfOfPair(units[units.size() - 2]);
        units.resize(units.size() - (pair ? 2 : 1));
    }
    return Utf16::toUtf8(units);
}

}  // namespace core::ui::components::textfield
