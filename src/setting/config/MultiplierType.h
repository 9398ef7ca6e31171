#pragma once

#include <string>

namespace setting::config {

class MultiplierType {
public:
    static inline const std::string RED = "red";    // multiplies the whole word
    static inline const std::string BLUE = "blue";  // multiplies its own letter
};

}  // namespace setting::config
