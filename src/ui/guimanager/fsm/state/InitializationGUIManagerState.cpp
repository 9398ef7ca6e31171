/*
 * First step of the flow: copies the screen classes from the context into the panel manager, then
 * moves straight on to the start state, so the machine does not wait here for an event.
 */
#include "ui/guimanager/fsm/state/InitializationGUIManagerState.h"

#include "core/IApplicationContext.h"
#include "core/fsm/IFSM.h"
#include "core/panels/panelManager/IPanelManager.h"
#include "core/panels/panelManager/PanelClass.h"
#include "platform/base/Trace.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"

namespace ui::guimanager::fsm::state {

void InitializationGUIManagerState::enter()
{
    BaseGUIManagerState::enter();
    using event::PanelNames;
    auto& manager = panels();
    for (const auto* panelName : {&PanelNames::PANEL_GAME, &PanelNames::PANEL_INTRO, &PanelNames::PANEL_HELP,
                                  &PanelNames::PANEL_DIALOG, &PanelNames::PANEL_GAME_END, &PanelNames::PANEL_WORD_LIST,
                                  &PanelNames::PANEL_OPTIONS, &PanelNames::PANEL_ARE_YOU_SURE_QUIT}) {
        const std::any found = _ctx->getRealizationByName(*panelName);
        // The pointer form of any_cast gives null for an empty value or another type instead of
        // throwing, so one missing screen is traced and the rest are still registered.
        if (const auto* panelClass = std::any_cast<core::panels::panelManager::PanelClass>(&found))
            manager.registerPanel(*panelName, *panelClass);
        else
            platform::base::traceLine("Warning :: no screen is registered under " + *panelName);
    }
    // Must come last, since the start state opens screens by the names registered above.
    fsm()->goToState(ShowGameStartGUIManagerState::NAME);
}

}  // namespace ui::guimanager::fsm::state
