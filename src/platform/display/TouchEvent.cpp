/*
 * Filters the event's own copy of the touches by object and phase, relying on each touch's stored
 * chain.
 */
#include "platform/display/TouchEvent.h"

namespace platform::display {

TouchEvent::TouchEvent(std::vector<Touch> touches) : Event(TOUCH, true), _touches(std::move(touches)) {}

// The pointers lead into the event's own list and are valid only while the event lives.
std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const
{
    std::vector<const Touch*> result;
    for (const Touch& touch : _touches)
        if (touch.isTouching(target) && (!phase || touch.phase() == *phase)) result.push_back(&touch);
    return result;
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const
{
    for (const Touch& touch : _touches)
        if (touch.isTouching(target) && (!phase || touch.phase() == *phase)) return &touch;
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const
{
    // Hovering counts as well. An ended touch is still in the list while its event is sent, but is
    // passed over here.
    for (const Touch& touch : _touches)
        if (touch.isTouching(target) && touch.phase() != TouchPhase::Ended) return true;
    return false;
}

}  // namespace platform::display
