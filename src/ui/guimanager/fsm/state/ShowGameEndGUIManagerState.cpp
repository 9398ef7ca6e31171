/*
 * Opens the game-end screen above the game with the state's current data; the start state closes
 * it later.
 */
#include "ui/guimanager/fsm/state/ShowGameEndGUIManagerState.h"

#include "core/panels/panelManager/IPanelManager.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/PanelNames.h"

namespace ui::guimanager::fsm::state {

void ShowGameEndGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    panels().open(event::PanelNames::PANEL_GAME_END, data());
}

}  // namespace ui::guimanager::fsm::state
