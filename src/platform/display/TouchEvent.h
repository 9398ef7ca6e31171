#pragma once

#include "platform/display/Touch.h"
#include "platform/events/Event.h"

#include <optional>
#include <vector>

namespace platform::display {

// Sent, bubbling, to the target of each touch that changed. It carries every current touch, so
// an object can tell whether any of them still concerns it.
class TouchEvent : public events::Event {
public:
    static inline const std::string TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> touches);

    const std::vector<Touch>& touches() const { return _touches; }

    // The touches on the object or inside it, in the phase when one is given.
    std::vector<const Touch*> getTouches(const DisplayObject* target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    // The first of them, or null.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
    // A touch on the object or inside it that has not ended.
    bool interactsWith(const DisplayObject* target) const;

private:
    std::vector<Touch> _touches;
};

}  // namespace platform::display
