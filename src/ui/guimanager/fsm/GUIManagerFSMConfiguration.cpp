/*
 * Builds the map of the screen flow: it makes one object per state, adds them all, links them by
 * one-way transitions and names the starting state. The manager later asks this map whether a
 * message may be taken, so the table here decides which events count as well as which moves exist.
 */
#include "ui/guimanager/fsm/GUIManagerFSMConfiguration.h"

#include "core/fsm/Transition.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/InitializationGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowAreYouSureQuitGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowDialogGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameEndGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowHelpGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowSettingsGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowWordListGUIManagerState.h"

namespace ui::guimanager::fsm {

using namespace state;

GUIManagerFSMConfiguration::GUIManagerFSMConfiguration(core::IApplicationContext* context, GUIManager* manager)
{
    // Every state keeps the same raw context and manager pointers, so both must outlive the
    // states.
    const auto initialization = std::make_shared<InitializationGUIManagerState>(context, manager);
    const auto gameStart = std::make_shared<ShowGameStartGUIManagerState>(context, manager);
    const auto gameplay = std::make_shared<GameplayGUIManagerState>(context, manager);
    const auto help = std::make_shared<ShowHelpGUIManagerState>(context, manager);
    const auto dialog = std::make_shared<ShowDialogGUIManagerState>(context, manager);
    const auto gameEnd = std::make_shared<ShowGameEndGUIManagerState>(context, manager);
    const auto wordList = std::make_shared<ShowWordListGUIManagerState>(context, manager);
    const auto settings = std::make_shared<ShowSettingsGUIManagerState>(context, manager);
    const auto areYouSureQuit = std::make_shared<ShowAreYouSureQuitGUIManagerState>(context, manager);
    for (const auto& s : std::initializer_list<std::shared_ptr<core::fsm::IState>>{
             initialization, gameStart, gameplay, help, dialog, gameEnd, wordList, settings, areYouSureQuit})
        addState(s);

    // Each pair runs one way, so a return needs its own row: 7 opens a dialog from play and 8
    // leads back. A restart runs 13, 15, 17, while a refusal takes 16 back to play. The dialog has
    // a single way out, to play, so one raised over the intro by 18 does not return to the intro.
    // A new row into the dialog or the game end also widens where the controller's messages are
    // taken.
    const std::pair<std::shared_ptr<core::fsm::IState>, std::shared_ptr<core::fsm::IState>> transitions[] = {
        {initialization, gameStart},  // 1
        {gameStart, help},            // 2, never taken
        {gameStart, gameplay},        // 3
        {help, gameStart},            // 4, never taken
        {settings, help},             // 5
        {help, gameplay},             // 6
        {gameplay, dialog},           // 7
        {dialog, gameplay},           // 8
        {gameplay, gameEnd},          // 9
        {gameEnd, gameStart},         // 10
        {gameplay, wordList},         // 11
        {wordList, gameplay},         // 12
        {gameplay, settings},         // 13
        {settings, gameplay},         // 14
        {settings, areYouSureQuit},   // 15
        {areYouSureQuit, gameplay},   // 16
        {areYouSureQuit, gameStart},  // 17
        {gameStart, dialog},          // 18: a message while the intro is up
    };
    for (const auto& [from, to] : transitions) addTransition(std::make_shared<core::fsm::Transition>(from, to));
    // Matches the flow's needs: this state registers the screens that the others open by name.
    setInitialState(initialization);
}

}  // namespace ui::guimanager::fsm
