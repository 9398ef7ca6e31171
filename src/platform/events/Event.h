#pragma once

#include <any>
#include <memory>
#include <string>

namespace platform::events {

class EventDispatcher;

// Where a dispatch has taken an event: to its target, or on up to one of the target's ancestors.
// Dispatchers here have no capture phase; an event not yet sent counts as at its target.
enum class EventPhase { AT_TARGET = 2, BUBBLING_PHASE = 3 };

// The runtime's event: a type, a bubbling flag, a cancelable flag and a data object. Data is a
// named struct per event kind carried in std::any; read it with data<T>().
class Event {
public:
    static inline const std::string ADDED = "added";
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string REMOVED = "removed";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    static inline const std::string ENTER_FRAME = "enterFrame";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string CHANGE = "change";
    static inline const std::string ERROR = "error";
    static inline const std::string RESIZE = "resize";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string DEACTIVATE = "deactivate";
    static inline const std::string TRIGGERED = "triggered";

    explicit Event(std::string type, bool bubbles = false, std::any data = {}, bool cancelable = false);
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    EventPhase eventPhase() const { return _eventPhase; }
    const std::any& data() const { return _data; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    // The data as T, or null when it holds something else.
    template <typename T>
    const T* data() const
    {
        return std::any_cast<T>(&_data);
    }

    void stopPropagation() { _stopsPropagation = true; }
    void stopImmediatePropagation() { _stopsPropagation = _stopsImmediatePropagation = true; }
    bool stopsPropagation() const { return _stopsPropagation; }
    bool stopsImmediatePropagation() const { return _stopsImmediatePropagation; }

    // A new event of the same class, type, flags and data, not yet sent.
    virtual std::unique_ptr<Event> clone() const;
    // [Event type="complete" bubbles=false cancelable=false eventPhase=2]
    virtual std::string toString() const;

    // Re-arms a pooled event for its next use; the type's buffer is reused, so a busy pool
    // does not allocate.
    void reset(const std::string& type, bool bubbles = false, std::any data = {});
    // Lets go of the data and the targets at once; the type stays until the next reset.
    void release();

protected:
    // toString()'s text under another class name.
    std::string formatToString(const std::string& className) const;

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    EventPhase _eventPhase = EventPhase::AT_TARGET;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopsPropagation = false;
    bool _stopsImmediatePropagation = false;
};

}  // namespace platform::events
