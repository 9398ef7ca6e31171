#pragma once

#include <string>

namespace core::ui::components::textfield {

// What the letter input field keeps after a change, and what the word list keeps of a text.
class LetterFilter {
public:
    // Only ASCII letters survive, wherever they stand; then the text is cut to maxLength
    // letters unless maxLength is negative (no limit).
    static std::string apply(const std::string& typed, int maxLength);
    // The field's steps after each change of its input: the text is cut to maxLength 16-bit
    // units (no limit when negative), then its last character goes when it is not an ASCII
    // letter. Only the last one is tested: a paste that ends in a letter keeps all it holds.
    static std::string afterChange(const std::string& text, int maxLength);
};

}  // namespace core::ui::components::textfield
