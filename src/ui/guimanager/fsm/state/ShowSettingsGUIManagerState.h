/*
 * Declares the options state, which gives the base its fixed name and overrides entry alone; exit,
 * updates and drawing keep the base's behaviour.
 */
#pragma once

#include "ui/guimanager/fsm/state/BaseGUIManagerState.h"

namespace ui::guimanager::fsm::state {

// The options screen.
class ShowSettingsGUIManagerState : public BaseGUIManagerState {
public:
    static inline const std::string NAME = STATE_NAME_PREFIX + "showSettings";

    ShowSettingsGUIManagerState(core::IApplicationContext* context, GUIManager* manager)
        : BaseGUIManagerState(NAME, context, manager)
    {}

    void enter() override;
};

}  // namespace ui::guimanager::fsm::state
