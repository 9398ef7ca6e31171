/*
 * Recycles plain events through a stack: take() pops the one given back last and re-arms it, or
 * makes a new one when the stack is empty.
 */
#include "platform/events/EventPool.h"

#include <typeinfo>
#include <utility>

namespace platform::events {

EventPool& EventPool::shared()
{
    static EventPool pool;
    return pool;
}

std::unique_ptr<Event> EventPool::take(const std::string& type, bool bubbles, std::any data)
{
    if (_free.empty()) return std::make_unique<Event>(type, bubbles, std::move(data));
    auto event = std::move(_free.back());
    _free.pop_back();
    event->reset(type, bubbles, std::move(data));
    return event;
}

void EventPool::giveBack(std::unique_ptr<Event> event)
{
    // The pool owns what it is handed, so an event it does not keep is freed on return.
    if (!event) return;
    const Event& given = *event;
    if (typeid(given) != typeid(Event))  // subclasses carry state the pool would not reset
        return;
    event->release();
    _free.push_back(std::move(event));
}

}  // namespace platform::events
