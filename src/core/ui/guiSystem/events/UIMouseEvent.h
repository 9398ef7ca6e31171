#pragma once

#include "platform/events/Event.h"

#include <string>

namespace core::ui::guiSystem::events {

// A click on a control, sent on the bus's plain channel with the control's name as topic.
class UIMouseEvent : public platform::events::Event {
public:
    explicit UIMouseEvent(const std::string& type, bool bubbles = false, bool = false) : Event(type, bubbles) {}

    std::string controlName;
};

}  // namespace core::ui::guiSystem::events
