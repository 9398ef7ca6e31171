#pragma once

#include "platform/eventbus/IEventBus.h"

#include <any>
#include <string>

namespace core::eventbus {

using platform::eventbus::Topic;
using platform::events::Event;
using platform::events::ListenerKey;
using platform::events::ListenerToken;

// The game's event bus. The plain channel (IEventBus) carries runtime event objects and gives
// poolable ones back to their pool; the lightweight channel carries pooled events of a type and
// a data object, and is where all game and screen traffic goes.
class IVelEventBus : public virtual platform::eventbus::IEventBus {
public:
    using BusCallback = std::function<void(Event&)>;

    // At most once per type and topic.
    virtual void addBusEventListenerWithKey(const std::string& type, const ListenerKey& key, BusCallback callback,
                                            const Topic& topic) = 0;
    // Marks it removed; it leaves its list when the outermost dispatch ends.
    virtual void removeBusEventListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic) = 0;
    virtual void removeAllBusEventListeners() = 0;
    virtual void dispatchBusEvent(Event& event, const Topic& topic = {}) = 0;
    // Listeners may keep the data, never the event.
    virtual void dispatchBusEventWith(const std::string& type, std::any data = {}, const Topic& topic = {}) = 0;

    template <typename T>
    void addBusEventListener(const std::string& type, T* owner, void (T::*fn)(Event&), const Topic& topic = {})
    {
        addBusEventListenerWithKey(
            type, ListenerKey::of(owner, fn), [owner, fn](Event& event) { (owner->*fn)(event); }, topic);
    }
    template <typename T>
    void removeBusEventListener(const std::string& type, T* owner, void (T::*fn)(Event&), const Topic& topic = {})
    {
        removeBusEventListenerWithKey(type, ListenerKey::of(owner, fn), topic);
    }
    // A plain callback; keep the token to remove it.
    ListenerToken addBusEventListener(const std::string& type, BusCallback callback, const Topic& topic = {})
    {
        auto token = _nextBusToken++;
        addBusEventListenerWithKey(type, ListenerKey::ofToken(token), std::move(callback), topic);
        return token;
    }
    void removeBusEventListener(const std::string& type, ListenerToken token, const Topic& topic = {})
    {
        removeBusEventListenerWithKey(type, ListenerKey::ofToken(token), topic);
    }

private:
    ListenerToken _nextBusToken = 1;
};

}  // namespace core::eventbus
