/*
 * Shows a message over play or over the intro; closing the intro matters in the second case, since
 * play has already closed it.
 */
#include "ui/guimanager/fsm/state/ShowDialogGUIManagerState.h"

#include "core/panels/panelManager/IPanelManager.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/PanelNames.h"

namespace ui::guimanager::fsm::state {

void ShowDialogGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    panels().open(event::PanelNames::PANEL_DIALOG, data());
    panels().closeByName(event::PanelNames::PANEL_INTRO);
}

}  // namespace ui::guimanager::fsm::state
