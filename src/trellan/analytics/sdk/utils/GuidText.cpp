/*
 * Tests the shape of a GUID text: the length first, then one pass that wants a dash at four fixed
 * indexes and a hexadecimal digit at the others.
 */
#include "trellan/analytics/sdk/utils/GuidText.h"

#include <cctype>
#include <cstddef>

namespace trellan::analytics::sdk::utils {

namespace {

constexpr std::size_t GUID_LENGTH = 36;

bool isDashPosition(std::size_t i)
{
    return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

bool GuidText::isValid(std::string_view text)
{
    if (text.size() != GUID_LENGTH) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // isxdigit() is undefined for negative values other than EOF, so the char is made unsigned
        // first.
        const auto c = static_cast<unsigned char>(text[i]);
        if (isDashPosition(i) ? c != '-' : !std::isxdigit(c)) return false;
    }
    return true;
}

}  // namespace trellan::analytics::sdk::utils
