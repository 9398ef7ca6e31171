/*
 * Converts text between UTF-8 and UTF-16, turning input that encodes no valid code point into
 * U+FFFD instead of reporting an error. Each direction decodes one code point at a time and hands
 * it to an append helper that writes the other form. The helpers check nothing, so the decoders
 * must pass them only valid code points.
 */
#include "core/ui/components/textfield/Utf16.h"

namespace core::ui::components::textfield {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// The lead byte's high bits tell the length and each later byte carries six bits: U+00E9 becomes
// C3 A9.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string Utf16::fromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = lead;
        char32_t min = 0;
        // min is the smallest code point that needs this length; leads 80 to C1 and F5 to FF start
        // no valid sequence.
        if (lead >= 0xF0 && lead <= 0xF4)
            extra = 3, cp = lead & 0x07, min = 0x10000;
        else if (lead >= 0xE0 && lead < 0xF0)
            extra = 2, cp = lead & 0x0F, min = 0x800;
        else if (lead >= 0xC2 && lead < 0xE0)
            extra = 1, cp = lead & 0x1F, min = 0x80;
        else if (lead >= 0x80)
            extra = -1;
        // Checked before the loop reads ahead, so a sequence cut short by the end of the text is
        // not read past it.
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        // E0 80 AF, for example, decodes to 0x2F, below its minimum of 0x800.
        if (valid && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            out.push_back(static_cast<char16_t>(REPLACEMENT));
            // Only one byte is skipped, so the rest is decoded afresh: C3 41 gives U+FFFD and then
            // "A".
            ++i;
            continue;
        }
        appendUtf16(out, cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string Utf16::toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = REPLACEMENT;
        }
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace core::ui::components::textfield
