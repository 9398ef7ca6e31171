#pragma once

namespace ui::guimanager::fsm::state {

// What marks a state of the screen flow; the machine's State carries the state itself.
class IGUIManagerState {
public:
    virtual ~IGUIManagerState() = default;
};

}  // namespace ui::guimanager::fsm::state
