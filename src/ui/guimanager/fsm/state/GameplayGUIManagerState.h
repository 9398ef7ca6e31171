#pragma once

#include "ui/guimanager/fsm/state/BaseGUIManagerState.h"

namespace ui::guimanager::fsm::state {

// Play: closes whatever screen is open above the game screen.
class GameplayGUIManagerState : public BaseGUIManagerState {
public:
    static inline const std::string NAME = STATE_NAME_PREFIX + "GameplayStart";

    GameplayGUIManagerState(core::IApplicationContext* context, GUIManager* manager)
        : BaseGUIManagerState(NAME, context, manager)
    {}

    void enter() override;
};

}  // namespace ui::guimanager::fsm::state
