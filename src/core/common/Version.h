#pragma once

#include <string>

namespace core::common {

// The version stamp the application reports to analytics.
struct Version {
    static constexpr int version = 0;
    static constexpr int major = 1;
    static constexpr int minor = 2;
    static constexpr int rev = 0;
    static inline const std::string FULL = "v 0.1.2.0";
};

}  // namespace core::common
