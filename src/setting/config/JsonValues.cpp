/*
 * Converts loosely typed JSON values to numbers and text without throwing on a wrong type. toInt
 * builds on toReal, so both accept the same input.
 */
#include "setting/config/JsonValues.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace setting::config {

double JsonValues::toReal(const nlohmann::json& value)
{
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        // strtod reads the longest numeric start, so "12px" gives 12, while "px" gives 0.
        number = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) number = 0;
    }
    // Text such as "nan" or "1e999" ends as 0 here.
    return std::isfinite(number) ? number : 0;
}

int JsonValues::toInt(const nlohmann::json& value)
{
    const double whole = std::trunc(toReal(value));
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Limits before the cast, which is undefined outside the int range: 3e9 becomes 2147483647.
    return static_cast<int>(whole < lowest ? lowest : whole > highest ? highest : whole);
}

std::string JsonValues::toText(const nlohmann::json& value)
{
    // dump would put quotes around a string.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return {};
}

}  // namespace setting::config
