#pragma once

#include "platform/events/Event.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform::events {

// Who a listener is: an (owner, member function) pair, or a token handed out for a plain callback.
// Adding the same one twice registers it once; removing finds it again.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> method{};
    uint64_t token = 0;

    bool operator==(const ListenerKey&) const = default;

    template <typename T, typename E>
    static ListenerKey of(T* owner, void (T::*fn)(E&))
    {
        static_assert(sizeof(fn) <= sizeof(method));
        ListenerKey key;
        key.owner = owner;
        std::memcpy(key.method.data(), &fn, sizeof(fn));
        return key;
    }
    static ListenerKey ofToken(uint64_t token)
    {
        ListenerKey key;
        key.token = token;
        return key;
    }
};

using ListenerToken = uint64_t;

// Dispatches events to listeners by type. Listeners added or removed during a dispatch take
// effect for the next dispatch; a listener removed mid-dispatch is not called again in it.
// A dispatcher may be destroyed by one of its own listeners: the rest of that dispatch is skipped.
class EventDispatcher {
public:
    using Callback = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    template <typename T, typename E>
    void addEventListener(const std::string& type, T* owner, void (T::*fn)(E&))
    {
        static_assert(std::is_base_of_v<Event, E>);
        add(type, ListenerKey::of(owner, fn), [owner, fn](Event& e) {
            if constexpr (std::is_same_v<E, Event>)
                (owner->*fn)(e);
            else if (auto* typed = dynamic_cast<E*>(&e))  // an event of another class is not for it
                (owner->*fn)(*typed);
        });
    }
    template <typename T, typename E>
    void removeEventListener(const std::string& type, T* owner, void (T::*fn)(E&))
    {
        remove(type, ListenerKey::of(owner, fn));
    }
    template <typename T, typename E>
    bool hasEventListener(const std::string& type, T* owner, void (T::*fn)(E&)) const
    {
        return has(type, ListenerKey::of(owner, fn));
    }

    // A plain callback; keep the token to remove it.
    ListenerToken addEventListener(const std::string& type, Callback callback);
    void removeEventListener(const std::string& type, ListenerToken token);

    // Removes every listener of the type, or of every type when type is empty.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;

    // Calls the target's listeners, then, for a bubbling event, those of each bubble parent
    // along the chain as it was when the dispatch began.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});
    // Sends the event along a chain fixed beforehand, the first element being the target; the
    // caller keeps the chain alive. Touches use it to reach the ancestors their start had.
    static void dispatchAlong(Event& event, const std::vector<EventDispatcher*>& chain);

protected:
    // The next object up the bubbling chain (the display tree's parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    void add(const std::string& type, const ListenerKey& key, Callback callback);
    void remove(const std::string& type, const ListenerKey& key);
    bool has(const std::string& type, const ListenerKey& key) const;

private:
    struct Entry {
        ListenerKey key;
        Callback callback;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    void invoke(Event& event);

    std::unordered_map<std::string, EntryList> _listeners;
    static inline uint64_t _nextToken = 1;
};

}  // namespace platform::events
