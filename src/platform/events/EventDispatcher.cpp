/*
 * Keeps listeners in lists by type and sends events through them in the order they were added.
 * dispatchEvent() fixes the chain of bubble parents, dispatchAlong() walks it, and invoke() calls
 * one object's listeners from a snapshot. Removal works with that snapshot by a shared flag: a
 * removed entry leaves the list at once, and a dispatch under way skips it.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/base/CallbackFence.h"

#include <algorithm>

namespace platform::events {

EventDispatcher::~EventDispatcher()
{
    // Marks the entries, so a dispatch whose listener destroyed this object skips the rest of its
    // snapshot.
    removeEventListeners();
}

ListenerToken EventDispatcher::addEventListener(const std::string& type, Callback callback)
{
    ListenerToken token = _nextToken++;
    add(type, ListenerKey::ofToken(token), std::move(callback));
    return token;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerToken token)
{
    remove(type, ListenerKey::ofToken(token));
}

void EventDispatcher::add(const std::string& type, const ListenerKey& key, Callback callback)
{
    auto& list = _listeners[type];
    // A duplicate keeps its old callback and its place in the order.
    for (const auto& entry : list)
        if (entry->key == key) return;
    list.push_back(std::make_shared<Entry>(Entry{key, std::move(callback)}));
}

void EventDispatcher::remove(const std::string& type, const ListenerKey& key)
{
    auto found = _listeners.find(type);
    if (found == _listeners.end()) return;
    auto& list = found->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->key == key; });
    if (it == list.end()) return;
    (*it)->removed = true;
    list.erase(it);  // a running dispatch holds its own snapshot
    if (list.empty()) _listeners.erase(found);
}

bool EventDispatcher::has(const std::string& type, const ListenerKey& key) const
{
    auto found = _listeners.find(type);
    if (found == _listeners.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [&](const auto& e) { return e->key == key; });
}

void EventDispatcher::removeEventListeners(const std::string& type)
{
    auto mark = [](EntryList& list) {
        for (auto& entry : list) entry->removed = true;
    };
    if (type.empty()) {
        for (auto& [_, list] : _listeners) mark(list);
        _listeners.clear();
        return;
    }
    auto found = _listeners.find(type);
    if (found != _listeners.end()) {
        mark(found->second);
        _listeners.erase(found);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    auto found = _listeners.find(type);
    return found != _listeners.end() && !found->second.empty();
}

void EventDispatcher::invoke(Event& event)
{
    event._currentTarget = this;
    auto found = _listeners.find(event.type());
    if (found == _listeners.end()) return;
    // Copying the shared pointers keeps each callback alive while it runs, even if it removes
    // itself, and lets listeners change the map freely.
    const EntryList snapshot = found->second;
    // Nothing of this object is touched after a callback: a listener may have destroyed it.
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        base::CallbackFence::run([&] { entry->callback(event); });
        if (event.stopsImmediatePropagation()) break;
    }
}

void EventDispatcher::dispatchEvent(Event& event)
{
    // The whole chain is gathered before any listener runs, so reparenting by a listener does not
    // change the route.
    std::vector<EventDispatcher*> chain{this};
    if (event.bubbles())
        for (auto* parent = bubbleParent(); parent; parent = parent->bubbleParent()) chain.push_back(parent);

    dispatchAlong(event, chain);
}

void EventDispatcher::dispatchAlong(Event& event, const std::vector<EventDispatcher*>& chain)
{
    if (chain.empty()) return;
    event._target = chain.front();
    for (size_t i = 0; i < chain.size(); ++i) {
        // With a chain of child, parent and root, the child gets AT_TARGET and the other two
        // BUBBLING_PHASE.
        event._eventPhase = i == 0 ? EventPhase::AT_TARGET : EventPhase::BUBBLING_PHASE;
        chain[i]->invoke(event);
        // Checked once the object's listeners are done: stopPropagation() lets the rest of them
        // run, while stopImmediatePropagation() has already cut them off in invoke().
        if (event.stopsPropagation()) break;
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data)
{
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

}  // namespace platform::events
