#pragma once

#include "ui/guimanager/fsm/state/BaseGUIManagerState.h"

namespace ui::guimanager::fsm::state {

// Registers the eight screens with the panel manager and goes on to the start screen.
class InitializationGUIManagerState : public BaseGUIManagerState {
public:
    static inline const std::string NAME = STATE_NAME_PREFIX + "initialization";

    InitializationGUIManagerState(core::IApplicationContext* context, GUIManager* manager)
        : BaseGUIManagerState(NAME, context, manager)
    {}

    void enter() override;
};

}  // namespace ui::guimanager::fsm::state
