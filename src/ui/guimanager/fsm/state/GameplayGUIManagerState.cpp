/*
 * Entering play clears the screens that can lie above the game, whichever state came before.
 */
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"

#include "core/panels/panelManager/IPanelManager.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/PanelNames.h"

namespace ui::guimanager::fsm::state {

void GameplayGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    using event::PanelNames;
    auto& manager = panels();
    // The game screen is left out because it stays open; the game end is left out because its
    // state leads to the start, which closes it.
    for (const auto* panelName :
         {&PanelNames::PANEL_HELP, &PanelNames::PANEL_INTRO, &PanelNames::PANEL_DIALOG, &PanelNames::PANEL_OPTIONS,
          &PanelNames::PANEL_ARE_YOU_SURE_QUIT, &PanelNames::PANEL_WORD_LIST})
        manager.closeByName(*panelName);
}

}  // namespace ui::guimanager::fsm::state
