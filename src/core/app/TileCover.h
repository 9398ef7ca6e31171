#pragma once

#include <algorithm>
#include <cmath>

namespace core::app {

// How many tiles laid at steps of (tile - 1), neighbours overlapping by one unit, cover a
// length: never fewer than length / tile + 1, and enough that small tiles on long sides leave
// no band uncovered.
class TileCover {
public:
    static int count(double length, double tile)
    {
        if (tile <= 1) return 0;
        return std::max(int(length / tile + 1), int(std::ceil((length - 1) / (tile - 1))));
    }
};

}  // namespace core::app
