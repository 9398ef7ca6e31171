/*
 * An axis-aligned rectangle stored as a corner and a size, with the right and bottom edges
 * computed when asked for.
 */
#pragma once

#include "platform/base/Point.h"

#include <algorithm>

namespace platform::base {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rectangle&) const = default;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // A negative size counts as empty too.
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Half-open, so a point on the seam of two neighbours belongs to one of them.
    bool contains(const Point& p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

    // Covers both rectangles and the gap between them: spans 0 to 10 and 20 to 30 give x 0 and
    // width 30.
    Rectangle unionWith(const Rectangle& other) const
    {
        double l = std::min(x, other.x), t = std::min(y, other.y);
        double r = std::max(right(), other.right()), b = std::max(bottom(), other.bottom());
        return {l, t, r - l, b - t};
    }
    // Each side moves out by dx or dy, so the size changes by twice that and the centre stays.
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
};

}  // namespace platform::base
