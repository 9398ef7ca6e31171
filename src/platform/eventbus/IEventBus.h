#pragma once

#include "platform/eventbus/Topic.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::eventbus {

using platform::events::Event;
using platform::events::ListenerKey;
using platform::events::ListenerToken;

// A bus of runtime events by type and topic. Interceptors run before the listeners and may stop
// the event; post-processors run after them.
class IEventBus {
public:
    using Callback = std::function<void(Event&)>;
    using Interceptor = std::function<bool(Event&)>;  // false stops the event
    using PostProcessor = std::function<void(Event&)>;

    virtual ~IEventBus() = default;

    // False when that listener is registered under the type and topic already.
    virtual bool addListenerWithKey(const std::string& type, const ListenerKey& key, Callback callback,
                                    const Topic& topic) = 0;
    virtual void removeListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic) = 0;
    virtual bool hasListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic) const = 0;

    virtual ListenerToken addEventListener(const std::string& type, Callback callback, const Topic& topic = {}) = 0;
    virtual void removeEventListener(const std::string& type, ListenerToken token, const Topic& topic = {}) = 0;
    virtual bool hasEventListener(const std::string& type, const Topic& topic = {}) const = 0;

    // False when an interceptor stopped the event.
    virtual bool dispatchEvent(Event& event, const Topic& topic = {}) = 0;
    virtual bool dispatch(const std::string& type, const Topic& topic = {}) = 0;

    virtual ListenerToken addInterceptor(const std::string& type, Interceptor interceptor, const Topic& topic = {}) = 0;
    virtual void removeInterceptor(ListenerToken token) = 0;
    virtual ListenerToken addPostProcessor(const std::string& type, PostProcessor postProcessor,
                                           const Topic& topic = {}) = 0;
    virtual void removePostProcessor(ListenerToken token) = 0;

    virtual void removeAllListeners(const Topic& topic = {}) = 0;
    virtual void removeAllInterceptors(const Topic& topic = {}) = 0;
    // Forgets every listener, interceptor and post-processor.
    virtual void clear() = 0;

    // owner->fn(event); the same owner and method are one listener.
    template <typename T, typename E>
    bool addEventListener(const std::string& type, T* owner, void (T::*fn)(E&), const Topic& topic = {})
    {
        return addListenerWithKey(type, ListenerKey::of(owner, fn), memberCallback(owner, fn), topic);
    }
    // Held weakly: once the owner is gone the listener is dropped instead of called. Adding it
    // again replaces the one registered under the same owner and method.
    template <typename T, typename E>
    bool addEventListener(const std::string& type, const std::weak_ptr<T>& owner, void (T::*fn)(E&),
                          const Topic& topic = {})
    {
        auto key = ListenerKey::of(owner.lock().get(), fn);
        std::string topicText(topicKey(topic));
        // A gone owner's listener may still sit under this key, its address now the new owner's:
        // replace it, or the new owner would be refused as a duplicate and never hear a thing.
        removeListenerWithKey(type, key, topic);
        return addListenerWithKey(
            type, key,
            [this, owner, fn, type, key, topicText](Event& event) {
                if (auto alive = owner.lock())
                    memberCallback(alive.get(), fn)(event);
                else
                    removeListenerWithKey(type, key, Topic(topicText));
            },
            topic);
    }
    template <typename T, typename E>
    void removeEventListener(const std::string& type, T* owner, void (T::*fn)(E&), const Topic& topic = {})
    {
        removeListenerWithKey(type, ListenerKey::of(owner, fn), topic);
    }
    template <typename T, typename E>
    bool hasEventListener(const std::string& type, T* owner, void (T::*fn)(E&), const Topic& topic = {}) const
    {
        return hasListenerWithKey(type, ListenerKey::of(owner, fn), topic);
    }

protected:
    // Calls fn only for events of its class.
    template <typename T, typename E>
    static Callback memberCallback(T* owner, void (T::*fn)(E&))
    {
        static_assert(std::is_base_of_v<Event, E>);
        return [owner, fn](Event& event) {
            if constexpr (std::is_same_v<E, Event>)
                (owner->*fn)(event);
            else if (auto* typed = dynamic_cast<E*>(&event))
                (owner->*fn)(*typed);
        };
    }
};

}  // namespace platform::eventbus
