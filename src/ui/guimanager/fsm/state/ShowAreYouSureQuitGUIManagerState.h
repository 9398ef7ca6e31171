#pragma once

#include "ui/guimanager/fsm/state/BaseGUIManagerState.h"

namespace ui::guimanager::fsm::state {

// The restart confirmation, handed the player's score; closes the options.
class ShowAreYouSureQuitGUIManagerState : public BaseGUIManagerState {
public:
    static inline const std::string NAME = STATE_NAME_PREFIX + "showAreYOuSureQuit";

    ShowAreYouSureQuitGUIManagerState(core::IApplicationContext* context, GUIManager* manager)
        : BaseGUIManagerState(NAME, context, manager)
    {}

    void enter() override;
};

}  // namespace ui::guimanager::fsm::state
