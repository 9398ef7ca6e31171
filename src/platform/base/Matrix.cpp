/*
 * Composes, inverts and builds 2D affine transforms, returning each result as a new Matrix.
 */
#include "platform/base/Matrix.h"

#include <cmath>

namespace platform::base {

Matrix Matrix::concat(const Matrix& m) const
{
    return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
            c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

Matrix Matrix::inverted() const
{
    double det = a * d - b * c;
    // There is no inverse to give; this result maps every point to (-tx, -ty).
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    // Scaling by 2 with tx 6 has det 4 and inverts to scaling by 0.5 with tx -3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::rotation(double radians)
{
    double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace platform::base
