/*
 * Waits for one tap on the overlay and sends the closing event that belongs to the name the panel
 * was opened under. assetsLoaded adds the touch listener and onTouch takes it off again at the
 * first accepted tap, which is what limits the panel to one answer.
 */
#include "ui/panel/PlaceholderPanel.h"

#include "core/eventbus/IVelEventBus.h"
#include "platform/display/TouchEvent.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/PanelNames.h"

#include <map>

namespace ui::panel {

using guimanager::event::GuiEvent;
using guimanager::event::PanelNames;

PlaceholderPanel::PlaceholderPanel(core::IApplicationContext* context) : BasePanel(context) {}

void PlaceholderPanel::assetsLoaded()
{
    BasePanel::assetsLoaded();
    addEventListener(platform::display::TouchEvent::TOUCH, this, &PlaceholderPanel::onTouch);
}

void PlaceholderPanel::onTouch(platform::display::TouchEvent& event)
{
    // Only the lifting of the first finger counts; presses, moves and other fingers leave the
    // listener in place.
    const auto* touch = event.getTouch(this, platform::display::TouchPhase::Ended);
    if (!touch || touch->id() != 0) return;
    removeEventListener(platform::display::TouchEvent::TOUCH, this, &PlaceholderPanel::onTouch);
    playButtonClickSound();
    // Built once, at the first accepted tap. The values point at the event names, which lets the
    // test below compare addresses instead of text.
    static const std::map<std::string, const std::string*> answers = {
        {PanelNames::PANEL_GAME_END, &GuiEvent::GUI_GAME_END_CLOSED},
        {PanelNames::PANEL_HELP, &GuiEvent::GUI_HELPPANEL_CLOSED},
        {PanelNames::PANEL_OPTIONS, &GuiEvent::GUI_OPTIONS_CLOSED},
        {PanelNames::PANEL_WORD_LIST, &GuiEvent::GUI_WORD_LIST_CLOSED},
        {PanelNames::PANEL_ARE_YOU_SURE_QUIT, &GuiEvent::GUI_ARE_YOU_SURE_DENY_QIUT}};
    const auto answer = answers.find(name());
    // A panel name outside the table, or a missing bus, ends here with just the click.
    if (answer == answers.end() || !_bus) return;
    // The game end event carries a GuiEmptyData record, while the others go out with an empty
    // payload.
    if (answer->second == &GuiEvent::GUI_GAME_END_CLOSED)
        _bus->dispatchBusEventWith(*answer->second, guimanager::event::GuiEmptyData{},
                                   setting::EventBusConstants::TOPIC_GUI);
    else
        _bus->dispatchBusEventWith(*answer->second, {}, setting::EventBusConstants::TOPIC_GUI);
}

void PlaceholderPanel::dispose()
{
    // Covers a panel closed from elsewhere before any tap was accepted.
    removeEventListener(platform::display::TouchEvent::TOUCH, this, &PlaceholderPanel::onTouch);
    BasePanel::dispose();
}

}  // namespace ui::panel
