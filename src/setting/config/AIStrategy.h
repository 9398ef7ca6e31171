#pragma once

#include <string>

namespace setting::config {

// One opponent strategy: the word length it aims at and its choice rule
// ("max", "min", "rnd" or a fraction written as text).
struct AIStrategy {
    int l = 0;
    std::string c;

    bool operator==(const AIStrategy&) const = default;
};

}  // namespace setting::config
