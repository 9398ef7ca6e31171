/*
 * Returns the flow to its start, both at launch and after a finished or abandoned game, by
 * clearing the closing screens and raising the intro.
 */
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"

#include "core/panels/panelManager/IPanelManager.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/IntroPanelData.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/panel/gamepanel/IGamePanel.h"

namespace ui::guimanager::fsm::state {

void ShowGameStartGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    using event::PanelNames;
    auto& manager = panels();
    manager.closeByName(PanelNames::PANEL_GAME_END, true);
    manager.closeByName(PanelNames::PANEL_ARE_YOU_SURE_QUIT, true);
    auto& gameplay = _guiManager->gameplay();
    // The kept pointer marks the first entry. After a game end it is already set, so the same
    // screen is reused and not initialized again.
    if (!_gamePanel) {
        _gamePanel = manager.open(PanelNames::PANEL_GAME);
        if (auto* game = dynamic_cast<panel::gamepanel::IGamePanel*>(_gamePanel.get()))
            game->initializeWithGameplay(gameplay);
    }
    manager.open(PanelNames::PANEL_INTRO, event::IntroPanelData{gameplay.initedWithRestoreData()});
}

}  // namespace ui::guimanager::fsm::state
