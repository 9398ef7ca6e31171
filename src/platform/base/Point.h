/*
 * A plain pair of coordinates, the origin by default, compared exactly.
 */
#pragma once

namespace platform::base {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

}  // namespace platform::base
