/*
 * Turns changes to a display object into tween properties, each a getter and a setter built from
 * member function pointers. Both closures hold the object weakly, and the base Tween receives them
 * through animate() or its own moveAlong(). The calls return the tween itself, so several changes
 * can be chained and share one duration and transition.
 */
#include "platform/display/DisplayTween.h"

namespace platform::display {

// The raw pointer passed to the base serves as the target, while the weak one guards access to the
// object.
DisplayTween::DisplayTween(const std::shared_ptr<DisplayObject>& object, double seconds,
                           animation::Transition transition)
    : Tween(object.get(), seconds, std::move(transition)), _object(object)
{}

DisplayTween::Getter DisplayTween::getter(Read read) const
{
    // The weak pointer is copied into the closure, so it does not depend on this tween's address.
    // A vanished object reads as 0.
    return [object = _object, read] {
        const auto alive = object.lock();
        return alive ? ((*alive).*read)() : 0.0;
    };
}

DisplayTween::Setter DisplayTween::setter(Write write) const
{
    return [object = _object, write](double value) {
        // The lock holds the object for the length of the call, even if the setter's caller is its
        // last user.
        if (const auto alive = object.lock()) ((*alive).*write)(value);
    };
}

DisplayTween& DisplayTween::moveTo(double x, double y)
{
    animate(getter(&DisplayObject::x), setter(&DisplayObject::setX), x);
    animate(getter(&DisplayObject::y), setter(&DisplayObject::setY), y);
    return *this;
}

DisplayTween& DisplayTween::scaleTo(double scale)
{
    animate(getter(&DisplayObject::scaleX), setter(&DisplayObject::setScaleX), scale);
    animate(getter(&DisplayObject::scaleY), setter(&DisplayObject::setScaleY), scale);
    return *this;
}

DisplayTween& DisplayTween::rotateTo(double radians)
{
    animate(getter(&DisplayObject::rotation), setter(&DisplayObject::setRotation), radians);
    return *this;
}

DisplayTween& DisplayTween::fadeTo(double alpha)
{
    animate(getter(&DisplayObject::alpha), setter(&DisplayObject::setAlpha), alpha);
    return *this;
}

DisplayTween& DisplayTween::moveAlong(std::vector<animation::PathPoint> points, double curviness)
{
    // Both axes go into one call, as the path's points couple x with y.
    Tween::moveAlong(getter(&DisplayObject::x), setter(&DisplayObject::setX), getter(&DisplayObject::y),
                     setter(&DisplayObject::setY), std::move(points), curviness);
    return *this;
}

}  // namespace platform::display
