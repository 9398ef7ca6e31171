#pragma once

#include "platform/base/Trace.h"

#include <charconv>
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace core::common::logger {

// The debug log: one trace line "4: Log : " and a blank, then the arguments joined by ",".
class Logger {
public:
    static inline const std::string PREFIX = "4: Log : ";

    template <typename... Args>
    static void log(const Args&... args)
    {
        std::string line = PREFIX + " ";
        bool first = true;
        ((line += (first ? "" : ","), line += toText(args), first = false), ...);
        platform::base::traceLine(line);
    }

    // A value in its trace form: true/false, integers plainly, numbers in their shortest
    // exact form (0.5, 12, 0.30000000000000004), null for nullptr.
    template <typename T>
    static std::string toText(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::nullptr_t>)
            return "null";
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
            char buffer[32];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

}  // namespace core::common::logger
