#include "core/ui/components/textfield/LetterFilter.h"

namespace core::ui::components::textfield {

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

}  // namespace core::ui::components::textfield
