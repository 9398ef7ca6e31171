#pragma once

#include "core/panels/IPanel.h"
#include "ui/guimanager/fsm/state/BaseGUIManagerState.h"

#include <memory>

namespace ui::guimanager::fsm::state {

// The start: closes the game end and the restart confirmation, opens the game screen on the
// first entry only (handing it the controller), then the intro above it.
class ShowGameStartGUIManagerState : public BaseGUIManagerState {
public:
    static inline const std::string NAME = STATE_NAME_PREFIX + "showGameStart";

    ShowGameStartGUIManagerState(core::IApplicationContext* context, GUIManager* manager)
        : BaseGUIManagerState(NAME, context, manager)
    {}

    void enter() override;

private:
    std::shared_ptr<core::panels::IPanel> _gamePanel;  // opened once, never closed
};

}  // namespace ui::guimanager::fsm::state
