/*
 * Opens the options screen with the state's current data; help, the restart confirmation and play
 * each close it on entry.
 */
#include "ui/guimanager/fsm/state/ShowSettingsGUIManagerState.h"

#include "core/panels/panelManager/IPanelManager.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/PanelNames.h"

namespace ui::guimanager::fsm::state {

void ShowSettingsGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    panels().open(event::PanelNames::PANEL_OPTIONS, data());
}

}  // namespace ui::guimanager::fsm::state
