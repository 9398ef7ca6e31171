#pragma once

#include <string_view>

namespace trellan::analytics::sdk::utils {

class GuidText {
public:
    // 36 characters, 8-4-4-4-12 hexadecimal digits of either case joined by "-".
    static bool isValid(std::string_view text);
};

}  // namespace trellan::analytics::sdk::utils
