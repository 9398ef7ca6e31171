/*
 * Builds, copies, prints and recycles events. A dispatcher writes the phase and targets while
 * sending; reset() wipes those for reuse, and release() drops only the data and the targets.
 */
#include "platform/events/Event.h"

#include <utility>

namespace platform::events {

Event::Event(std::string type, bool bubbles, std::any data, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable), _data(std::move(data))
{}

// Goes through the constructor, so phase, targets and stop flags start fresh. A subclass must
// override this or its copy becomes a plain Event.
std::unique_ptr<Event> Event::clone() const
{
    return std::make_unique<Event>(_type, _bubbles, _data, _cancelable);
}

std::string Event::toString() const
{
    return formatToString("Event");
}

std::string Event::formatToString(const std::string& className) const
{
    auto flag = [](bool value) { return value ? "true" : "false"; };
    return "[" + className + " type=\"" + _type + "\" bubbles=" + flag(_bubbles) + " cancelable=" + flag(_cancelable) +
           " eventPhase=" + std::to_string(static_cast<int>(_eventPhase)) + "]";
}

void Event::reset(const std::string& type, bool bubbles, std::any data)
{
    _type = type;
    _bubbles = bubbles;
    // reset() takes no such flag, so a reused event is not cancelable.
    _cancelable = false;
    _eventPhase = EventPhase::AT_TARGET;
    _data = std::move(data);
    _target = _currentTarget = nullptr;
    _stopsPropagation = _stopsImmediatePropagation = false;
}

void Event::release()
{
    _data.reset();
    _target = _currentTarget = nullptr;
}

}  // namespace platform::events
