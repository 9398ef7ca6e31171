/*
 * Keeps the list of current touches and turns pointer reports into touch events. process updates
 * the entry for the id, picks a target from the stage when the pointer hovers or presses, then
 * sends the event along the target's stored chain. Ended touches leave the list only after that,
 * so listeners still see them.
 */
#include "platform/display/TouchProcessor.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace platform::display {

TouchProcessor::TouchProcessor(Stage& stage) : _stage(stage) {}

std::shared_ptr<DisplayObject> TouchProcessor::objectAt(double globalX, double globalY)
{
    DisplayObject* hit = _stage.hitTest(_stage.globalToLocal({globalX, globalY}), true);
    return hit ? hit->weak_from_this().lock() : nullptr;
}

void TouchProcessor::process(int id, TouchPhase phase, double globalX, double globalY)
{
    // When finger 2 reports, a finger 1 that had Moved becomes Stationary; Hover and Ended are
    // left alone.
    for (Touch& other : _touches)
        if (other.id() != id && (other.phase() == TouchPhase::Began || other.phase() == TouchPhase::Moved))
            other.setPhase(TouchPhase::Stationary);

    auto found = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id() == id; });
    if (found == _touches.end() && phase != TouchPhase::Hover && phase != TouchPhase::Began)
        return;  // a move or end of a touch that never began

    // Saved before setTarget replaces them: the object the pointer left gets the event too, and
    // can tell from the touch's new chain whether it is still touched.
    std::shared_ptr<DisplayObject> hoveredBefore;
    Chain hoverChain;
    if (found != _touches.end() && found->phase() == TouchPhase::Hover && found->target()) {
        hoveredBefore = found->target();
        hoverChain = found->bubbleChain();
    }

    if (found == _touches.end()) {
        _touches.emplace_back(id, globalX, globalY, phase, nullptr);
        found = _touches.end() - 1;
    } else {
        found->moveTo(globalX, globalY);
        found->setPhase(phase);
    }
    // A move or end keeps the target of the press, so a drag stays with its object when the
    // pointer leaves it.
    if (phase == TouchPhase::Hover || phase == TouchPhase::Began) found->setTarget(objectAt(globalX, globalY));

    // Copied because a listener that calls process again can change _touches and invalidate found.
    const std::shared_ptr<DisplayObject> target = found->target();
    const Chain chain = found->bubbleChain();
    if (hoveredBefore && hoveredBefore != target) dispatchAlong(hoverChain);
    if (target) dispatchAlong(chain);

    std::erase_if(_touches, [](const Touch& t) { return t.phase() == TouchPhase::Ended; });
}

void TouchProcessor::dispatchAlong(const Chain& chain)
{
    // Strong references hold the chain's objects until the dispatch is over; the dispatchers are
    // bare pointers.
    std::vector<std::shared_ptr<DisplayObject>> alive;
    std::vector<events::EventDispatcher*> dispatchers;
    for (const auto& link : chain)
        if (auto object = link.lock()) {
            dispatchers.push_back(object.get());
            alive.push_back(std::move(object));
        }
    TouchEvent event(_touches);
    events::EventDispatcher::dispatchAlong(event, dispatchers);
}

}  // namespace platform::display
