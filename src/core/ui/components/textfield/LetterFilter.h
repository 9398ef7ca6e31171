#pragma once

#include <string>

namespace core::ui::components::textfield {

// What the letter input field keeps of a typed or pasted text.
class LetterFilter {
public:
    // Only ASCII letters survive, wherever they stand; then the text is cut to maxLength
    // letters unless maxLength is negative (no limit).
    static std::string apply(const std::string& typed, int maxLength);
};

}  // namespace core::ui::components::textfield
