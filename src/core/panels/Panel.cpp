/*
 * Runs a panel from construction to disposal through overridable hooks and two transition objects.
 * Each transition reports its end as an event on itself; the private handlers unsubscribe and pass
 * control to doSceneShowing() or doSceneHiding(). Hiding dispatches "close" on the panel, which is
 * where the manager unlists it and asks for disposal. The _initialized flag spans this life: set
 * on entry to initialize() and cleared just before "close" is sent.
 */
#include "core/panels/Panel.h"

#include "core/IApplicationContext.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/IFSMFactory.h"
#include "core/panels/events/PanelEvent.h"
#include "core/panels/events/PanelTransitionEvent.h"
#include "core/panels/fsm/BasePanelFSMConfiguration.h"
#include "core/panels/panelManager/PanelManager.h"
#include "core/panels/transition/BasePanelTransition.h"
#include "platform/base/Trace.h"

#include <stdexcept>

namespace core::panels {

using events::PanelEvent;
using events::PanelTransitionEvent;

Panel::Panel(IApplicationContext* context) : _context(context) {}

// Defined here because deleting through unique_ptr needs the complete IFSMConfiguration, which the
// header only forward-declares.
Panel::~Panel() = default;

int Panel::layer() const
{
    return panelManager::PanelManager::PANEL;
}

// Throws std::runtime_error when the context is null or offers no state-machine factory; the
// manager then unlists and disposes the panel and rethrows.
void Panel::initialize(const std::string& name, std::any data, int width, int height)
{
    if (_initialized) return;
    _initialized = true;
    _name = name;
    _data = std::move(data);
    _width = width;
    _height = height;

    auto factory = _context ? _context->getRealization<core::fsm::IFSMFactory>() : nullptr;
    if (!factory) throw std::runtime_error("Panel " + name + " needs the state-machine factory");
    // Kept as a member, so the object whose reference goes to the factory outlives this call.
    _fsmConfiguration = createFSMConfiguration();
    _fsm = factory->createFSM("fsm.panel." + name, *_fsmConfiguration);

    loadAssets();
    _showTransition = createShowTransition();
    _hideTransition = createHideTransition();
}

void Panel::loadAssets()
{
    assetsLoaded();
}

void Panel::assetsLoaded()
{
    open();
    updatePosition(_width, _height);
    // Null as long as loadAssets() is still running, because initialize() creates both transitions
    // after it returns. An override that calls assetsLoaded() later finds it set.
    if (_showTransition) {
        _showTransition->addEventListener(PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED, this,
                                          &Panel::onShowTransitionFinished);
        _showTransition->start();
    }
}

Panel::TransitionPtr Panel::createShowTransition()
{
    return std::make_shared<transition::BasePanelTransition>(
        PanelTransitionEvent(PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED), this);
}

Panel::TransitionPtr Panel::createHideTransition()
{
    return std::make_shared<transition::BasePanelTransition>(
        PanelTransitionEvent(PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED), this);
}

std::unique_ptr<core::fsm::IFSMConfiguration> Panel::createFSMConfiguration()
{
    return std::make_unique<fsm::BasePanelFSMConfiguration>();
}

void Panel::close()
{
    // Without a hide transition nothing happens and no "close" is sent; that is the case until
    // initialize() has created it.
    if (!_hideTransition) return;
    _hideTransition->addEventListener(PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED, this,
                                      &Panel::onHideTransitionFinished);
    _hideTransition->start();
}

void Panel::onShowTransitionFinished(platform::events::Event& event)
{
    platform::base::traceLine("--- get panel event " + event.type());
    _showTransition->removeEventListener(PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED, this,
                                         &Panel::onShowTransitionFinished);
    doSceneShowing();
}

void Panel::onHideTransitionFinished(platform::events::Event& event)
{
    // The manager lets go of the panel while it closes; keep it alive until this returns.
    const auto self = weak_from_this().lock();
    platform::base::traceLine("--- get panel event " + event.type());
    _hideTransition->removeEventListener(PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED, this,
                                         &Panel::onHideTransitionFinished);
    doSceneHiding();
}

void Panel::doSceneShowing()
{
    platform::base::traceLine("--Show scene " + _name);
}

void Panel::doSceneHiding()
{
    platform::base::traceLine("--Hide scene " + _name);
    // A second finished hide stops here, so "close" goes out once. The flag is cleared before the
    // dispatch, so a listener that closes the panel again cannot repeat it.
    if (!_initialized) return;
    _initialized = false;
    PanelEvent closed(PanelEvent::CLOSE, _name);
    dispatchEvent(closed);
    // The manager sets this flag during the dispatch above, so it has to be read afterwards.
    if (_disposeAfterClose) {
        _disposeAfterClose = false;
        dispose();
    }
}

void Panel::updateSizeInternal(int width, int height)
{
    // Stored before the hook runs, so panelWidth() and panelHeight() already match the arguments
    // inside updatePosition().
    _width = width;
    _height = height;
    updatePosition(width, height);
}

}  // namespace core::panels
