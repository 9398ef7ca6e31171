#pragma once

#include <string>
#include <string_view>

namespace core::ui::components::textfield {

// Texts are UTF-8; fonts and input lengths count 16-bit code units, as the game's text did.
class Utf16 {
public:
    // Malformed UTF-8 becomes U+FFFD, one per bad byte.
    static std::u16string fromUtf8(std::string_view text);
    // Unpaired surrogates become U+FFFD.
    static std::string toUtf8(std::u16string_view text);
};

}  // namespace core::ui::components::textfield
