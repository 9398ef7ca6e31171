/*
 * Swaps the options screen for the restart confirmation, reached from the options state.
 */
#include "ui/guimanager/fsm/state/ShowAreYouSureQuitGUIManagerState.h"

#include "core/panels/panelManager/IPanelManager.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/AreYouSureQuitPanelData.h"
#include "ui/guimanager/event/PanelNames.h"

namespace ui::guimanager::fsm::state {

void ShowAreYouSureQuitGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    panels().closeByName(event::PanelNames::PANEL_OPTIONS);
    // The score is read once at entry and passed as a plain int, so the record does not follow
    // later changes to the score.
    panels().open(event::PanelNames::PANEL_ARE_YOU_SURE_QUIT,
                  event::AreYouSureQuitPanelData{_guiManager->gameplay().userScore()});
}

}  // namespace ui::guimanager::fsm::state
