/*
 * Turns the shared yes/no dialog into a quit confirmation that also reports the play it ends.
 * Opening takes the score from the panel's data and builds the question; either answer then
 * clicks, detaches the buttons and sends one event on the GUI topic. Yes adds two analytics
 * reports on the way, the end of the play and the end of the session.
 */
#include "ui/panel/dialog/AreYouSureQuitPanel.h"

#include "core/analytic/EndState.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "game/gameplay/event/DialogPanelType.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "setting/AnalyticConstants.h"
#include "setting/EventBusConstants.h"
#include "setting/GameConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/event/AreYouSureQuitPanelData.h"
#include "ui/guimanager/event/GuiEvent.h"

namespace ui::panel::dialog {

using guimanager::event::AreYouSureQuitPanelData;
using guimanager::event::GuiEvent;

AreYouSureQuitPanel::AreYouSureQuitPanel(core::IApplicationContext* context) : DialogPanel(context) {}

void AreYouSureQuitPanel::assetsLoaded()
{
    // The dialog's own reading of the data would take it for a message: build the message here.
    BasePanel::assetsLoaded();
    if (!data().has_value()) setData(AreYouSureQuitPanelData{});
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type, and the score then falls back to 0.
    const auto* record = std::any_cast<AreYouSureQuitPanelData>(&data());
    _score = record ? record->score : 0;
    buildContent({game::gameplay::event::DialogPanelType::YES_NO_BUTTONS,
                  text(setting::TextConstants::ARE_YOU_SURE_YOU_WANT_TO_QUIT)});
    if (_anm) _anm->pageView(setting::AnalyticConstants::ARE_YOU_SURE_QUIT_PAGE);
}

void AreYouSureQuitPanel::handleYesButtonClick(platform::events::Event&)
{
    // The report reads the global id, so it has to come before the clear below.
    if (_anm)
        _anm->endGamePlay(setting::GameConstants::CURRENT_GAMEPLAY_ID, LEVEL, _score, core::analytic::EndState::Quit);
    // The play has ended: a pause or resume on the intro that follows must not report it again.
    setting::GameConstants::CURRENT_GAMEPLAY_ID.clear();
    playButtonClickSound();
    stopListeningToButtons();
    if (_anm) _anm->endSession();
    send(GuiEvent::GUI_ARE_YOU_SURE_CONFIRM_QIUT);
}

void AreYouSureQuitPanel::handleNoButtonClick(platform::events::Event&)
{
    playButtonClickSound();
    stopListeningToButtons();
    send(GuiEvent::GUI_ARE_YOU_SURE_DENY_QIUT);
}

void AreYouSureQuitPanel::send(const std::string& event)
{
    // The payload is empty: listeners tell the two answers apart by the event name alone.
    if (_bus) _bus->dispatchBusEventWith(event, {}, setting::EventBusConstants::TOPIC_GUI);
}

}  // namespace ui::panel::dialog
