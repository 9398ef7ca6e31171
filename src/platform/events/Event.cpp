#include "platform/events/Event.h"

#include <utility>

namespace platform::events {

Event::Event(std::string type, bool bubbles, std::any data)
    : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data))
{}

void Event::reset(const std::string& type, bool bubbles, std::any data)
{
    _type = type;
    _bubbles = bubbles;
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
