#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace setting::config {

// The settings file writes its numbers as strings ("3", "0.5"); plain JSON numbers read the same.
class JsonValues {
public:
    // A string or number read as a real; 0 for anything else or text that is no number.
    static double toReal(const nlohmann::json& value);
    // The whole part of toReal, kept inside the int range.
    static int toInt(const nlohmann::json& value);
    // A string as it stands, a number or bool as JSON writes it, "" for null, arrays and objects.
    static std::string toText(const nlohmann::json& value);
};

}  // namespace setting::config
