/*
 * Opens the word list over play with the dictionary and the current rack letters.
 */
#include "ui/guimanager/fsm/state/ShowWordListGUIManagerState.h"

#include "core/panels/panelManager/IPanelManager.h"
#include "game/gameplay/bag/SymbolsBag.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/event/WordListPanelData.h"

namespace ui::guimanager::fsm::state {

void ShowWordListGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    auto& gameplay = _guiManager->gameplay();
    // Stored before opening, because data() hands over this record. The dictionary goes by
    // pointer, so it must outlive the record.
    setData(event::WordListPanelData{&gameplay.wordsDictionary(), gameplay.bag().symbols()});
    panels().open(event::PanelNames::PANEL_WORD_LIST, data());
}

}  // namespace ui::guimanager::fsm::state
