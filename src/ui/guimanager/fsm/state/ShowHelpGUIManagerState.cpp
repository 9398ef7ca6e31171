/*
 * Replaces the options with help while the game screen is hidden.
 */
#include "ui/guimanager/fsm/state/ShowHelpGUIManagerState.h"

#include "core/panels/panelManager/IPanelManager.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/PanelNames.h"

namespace ui::guimanager::fsm::state {

void ShowHelpGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    // Hiding does not close the screen, so the pointer kept by the start state stays usable.
    setGameScreenVisible(false);
    panels().closeByName(event::PanelNames::PANEL_OPTIONS);
    panels().open(event::PanelNames::PANEL_HELP);
}

}  // namespace ui::guimanager::fsm::state
