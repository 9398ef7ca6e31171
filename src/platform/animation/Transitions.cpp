/*
 * Evaluates polynomials of the time ratio, each giving 0 at 0 and 1 at 1.
 */
#include "platform/animation/Transitions.h"

namespace platform::animation {

namespace {
constexpr double BACK = 1.70158;
}  // namespace

double Transitions::linear(double t)
{
    return t;
}

double Transitions::easeIn(double t)
{
    return t * t * t;
}

double Transitions::easeOut(double t)
{
    const double u = t - 1;
    return u * u * u + 1;
}

double Transitions::easeInOut(double t)
{
    // Two half-size curves meet at 0.5: 0.25 gives 0.125 / 2 = 0.0625, and 0.75 gives 0.875 / 2 +
    // 0.5 = 0.9375.
    return t < 0.5 ? easeIn(t * 2) / 2 : easeOut(t * 2 - 1) / 2 + 0.5;
}

double Transitions::easeInBack(double t)
{
    // Negative until t passes BACK / (BACK + 1), about 0.63.
    return t * t * ((BACK + 1) * t - BACK);
}

double Transitions::easeOutBack(double t)
{
    const double u = t - 1;
    return u * u * ((BACK + 1) * u + BACK) + 1;
}

}  // namespace platform::animation
