#pragma once

#include "platform/animation/Tween.h"
#include "platform/display/DisplayObject.h"

#include <memory>
#include <vector>

namespace platform::display {

// A tween of a display object's position, scale, rotation and alpha. Its target is the object,
// so the juggler's removeTweens(object) stops it. It holds the object weakly: once the object is
// gone the tween runs on without touching anything.
class DisplayTween : public animation::Tween {
public:
    DisplayTween(const std::shared_ptr<DisplayObject>& object, double seconds,
                 animation::Transition transition = animation::Transitions::defaultEase);

    DisplayTween& moveTo(double x, double y);
    DisplayTween& scaleTo(double scale);
    DisplayTween& rotateTo(double radians);
    DisplayTween& fadeTo(double alpha);
    // Through the points to the last one, starting where the object is.
    DisplayTween& moveAlong(std::vector<animation::PathPoint> points, double curviness);

private:
    using Read = double (DisplayObject::*)() const;
    using Write = void (DisplayObject::*)(double);

    Getter getter(Read read) const;
    Setter setter(Write write) const;

    std::weak_ptr<DisplayObject> _object;
};

}  // namespace platform::display
