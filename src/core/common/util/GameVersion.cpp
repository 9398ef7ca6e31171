#include "core/common/util/GameVersion.h"

#include <algorithm>

namespace core::common::util {

std::string GameVersion::version(int numDigits)
{
    const int count = std::clamp(numDigits, 0, static_cast<int>(NUMBERS.size()));
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += '.';
        text += std::to_string(NUMBERS[i]);
    }
    return text;
}

}  // namespace core::common::util
