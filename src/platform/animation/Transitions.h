#pragma once

#include <functional>

namespace platform::animation {

// An easing: maps the time ratio 0..1 to the progress ratio (0 at 0 and 1 at 1; may overshoot).
using Transition = std::function<double(double)>;

// Penner's easing equations. easeIn and its kin are cubic.
struct Transitions {
    static double linear(double t);
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);
    static double easeInBack(double t);
    static double easeOutBack(double t);  // passes its target and settles back

    // The smooth ease used when a tween names none.
    static double defaultEase(double t) { return easeOut(t); }
};

}  // namespace platform::animation
