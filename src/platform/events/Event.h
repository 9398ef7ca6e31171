#pragma once

#include <any>
#include <string>

namespace platform::events {

class EventDispatcher;

// The runtime's event: a type, a bubbling flag and a data object. Data is a named struct per
// event kind carried in std::any; read it with data<T>().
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

    explicit Event(std::string type, bool bubbles = false, std::any data = {});
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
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

    // Re-arms a pooled event for its next use; the type's buffer is reused, so a busy pool
    // does not allocate.
    void reset(const std::string& type, bool bubbles = false, std::any data = {});
    // Lets go of the data and the targets at once; the type stays until the next reset.
    void release();

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopsPropagation = false;
    bool _stopsImmediatePropagation = false;
};

}  // namespace platform::events
