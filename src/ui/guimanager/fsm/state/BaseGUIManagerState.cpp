/*
 * Shared base of the screen states: it traces entry and exit, finds the panel manager through the
 * context and offers helpers to reach open screens. Derived states call its enter first, then open
 * and close screens through panels().
 */
#include "ui/guimanager/fsm/state/BaseGUIManagerState.h"

#include "core/IApplicationContext.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/panels/IPanel.h"
#include "core/panels/panelManager/IPanelManager.h"
#include "platform/base/Trace.h"
#include "platform/display/DisplayObject.h"
#include "ui/guimanager/event/PanelNames.h"

#include <stdexcept>

namespace ui::guimanager::fsm::state {

BaseGUIManagerState::BaseGUIManagerState(const std::string& name, core::IApplicationContext* context,
                                         GUIManager* manager)
    : State(name), _ctx(context), _guiManager(manager)
{
    // A null context is accepted here and leaves the bus empty; panels() throws later, on first
    // use.
    if (_ctx) _eventBus = _ctx->getRealization<core::eventbus::IVelEventBus>();
}

void BaseGUIManagerState::enter()
{
    platform::base::traceLine("--- state onEnter: " + name());
}

void BaseGUIManagerState::exit()
{
    platform::base::traceLine("--- state onExit: " + name());
}

core::panels::panelManager::IPanelManager& BaseGUIManagerState::panels() const
{
    auto manager = _ctx ? _ctx->getRealization<core::panels::panelManager::IPanelManager>() : nullptr;
    // The local pointer ends with this call, so the returned reference relies on another owner
    // keeping the manager alive.
    if (!manager) throw std::logic_error("The screen flow needs the panel manager");
    return *manager;
}

std::shared_ptr<core::panels::IPanel> BaseGUIManagerState::firstOpen(const std::string& panelName) const
{
    const auto open = panels().getPanel(panelName);
    return open.empty() ? nullptr : open.front();
}

void BaseGUIManagerState::setGameScreenVisible(bool visible) const
{
    const auto game = firstOpen(event::PanelNames::PANEL_GAME);
    // With no open game screen, or one that is not a display object, the cast gives null and
    // nothing changes.
    if (auto* screen = dynamic_cast<platform::display::DisplayObject*>(game.get())) screen->setVisible(visible);
}

}  // namespace ui::guimanager::fsm::state
