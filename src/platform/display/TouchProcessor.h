#pragma once

#include "platform/display/Touch.h"

#include <vector>

namespace platform::display {

class Stage;

// Turns pointer changes in stage points into touch events. A touch's target is the object under
// it when it hovers or begins; moves and the end go to the object it began on, wherever they
// happen. When a hovering pointer passes to another object, the old one first gets an event
// without its touch, so it can tell that the pointer has left.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage);

    const std::vector<Touch>& currentTouches() const { return _touches; }

    void process(int id, TouchPhase phase, double globalX, double globalY);

private:
    using Chain = std::vector<std::weak_ptr<DisplayObject>>;

    void dispatchAlong(const Chain& chain);
    std::shared_ptr<DisplayObject> objectAt(double globalX, double globalY);

    Stage& _stage;
    std::vector<Touch> _touches;
};

}  // namespace platform::display
