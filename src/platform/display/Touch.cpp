/*
 * Pairs a contact's live position with a chain of ancestors frozen when its target was set, and
 * tells whether it touches an object from that chain, not from the present tree.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

Touch::Touch(int id, double globalX, double globalY, TouchPhase phase, std::shared_ptr<DisplayObject> target)
    : _id(id),
      _globalX(globalX),
      _globalY(globalY),
      _previousGlobalX(globalX),
      _previousGlobalY(globalY),
      _phase(phase),
      _target(nullptr)
{
    setTarget(std::move(target));
}

void Touch::setTarget(std::shared_ptr<DisplayObject> target)
{
    _target = std::move(target);
    _bubbleChain.clear();
    // The links are weak: ancestors may die during the touch, while the target itself is held by
    // _target.
    for (DisplayObject* node = _target.get(); node; node = node->parent())
        _bubbleChain.push_back(node->weak_from_this());
}

base::Point Touch::getLocation(const DisplayObject* space) const
{
    return space ? space->globalToLocal({_globalX, _globalY}) : base::Point{_globalX, _globalY};
}

base::Point Touch::getPreviousLocation(const DisplayObject* space) const
{
    base::Point previous{_previousGlobalX, _previousGlobalY};
    return space ? space->globalToLocal(previous) : previous;
}

bool Touch::isTouching(const DisplayObject* object) const
{
    // A dead link yields null and would match a null object, which therefore gives false.
    for (const auto& link : _bubbleChain)
        if (link.lock().get() == object) return object != nullptr;
    return false;
}

void Touch::moveTo(double globalX, double globalY)
{
    // Moving from 10 to 14 leaves 10 as the previous value; a second call with 14 makes both
    // equal.
    _previousGlobalX = _globalX;
    _previousGlobalY = _globalY;
    _globalX = globalX;
    _globalY = globalY;
}

}  // namespace platform::display
