#pragma once

#include "platform/base/Point.h"
#include "platform/display/TouchPhase.h"

#include <memory>
#include <vector>

namespace platform::display {

class DisplayObject;

// One contact in stage points. The mouse is touch 0.
class Touch {
public:
    Touch(int id, double globalX, double globalY, TouchPhase phase, std::shared_ptr<DisplayObject> target);

    int id() const { return _id; }
    double globalX() const { return _globalX; }
    double globalY() const { return _globalY; }
    double previousGlobalX() const { return _previousGlobalX; }
    double previousGlobalY() const { return _previousGlobalY; }
    TouchPhase phase() const { return _phase; }
    const std::shared_ptr<DisplayObject>& target() const { return _target; }
    // The target and its ancestors as they were when the target was set; the touch's events
    // travel along it even after the target has moved or left the stage.
    const std::vector<std::weak_ptr<DisplayObject>>& bubbleChain() const { return _bubbleChain; }

    // The point in the space of the object given; null means the stage.
    base::Point getLocation(const DisplayObject* space) const;
    base::Point getPreviousLocation(const DisplayObject* space) const;
    // The object is in the bubble chain.
    bool isTouching(const DisplayObject* object) const;

    void moveTo(double globalX, double globalY);
    void setPhase(TouchPhase phase) { _phase = phase; }
    void setTarget(std::shared_ptr<DisplayObject> target);

private:
    int _id;
    double _globalX;
    double _globalY;
    double _previousGlobalX;
    double _previousGlobalY;
    TouchPhase _phase;
    std::shared_ptr<DisplayObject> _target;
    std::vector<std::weak_ptr<DisplayObject>> _bubbleChain;
};

}  // namespace platform::display
