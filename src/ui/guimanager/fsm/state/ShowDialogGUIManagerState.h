#pragma once

#include "ui/guimanager/fsm/state/BaseGUIManagerState.h"

namespace ui::guimanager::fsm::state {

// A message: opens the dialog with the message record, then closes the intro.
class ShowDialogGUIManagerState : public BaseGUIManagerState {
public:
    static inline const std::string NAME = STATE_NAME_PREFIX + "showDialog";

    ShowDialogGUIManagerState(core::IApplicationContext* context, GUIManager* manager)
        : BaseGUIManagerState(NAME, context, manager)
    {}

    void enter() override;
};

}  // namespace ui::guimanager::fsm::state
