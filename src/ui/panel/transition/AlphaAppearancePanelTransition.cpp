/*
 * Fades a screen by handing the main juggler a tween that reads and writes the screen's alpha,
 * then reports the end through the base class's onComplete. start returns at once and the juggler
 * drives the rest, so the callbacks hold weak pointers only.
 */
#include "ui/panel/transition/AlphaAppearancePanelTransition.h"

#include "core/panels/Panel.h"
#include "platform/animation/Juggler.h"
#include "platform/display/DisplayTween.h"

namespace ui::panel::transition {

using core::panels::events::PanelTransitionEvent;

// The finishing event is picked here, once, so one object serves either showing or hiding.
AlphaAppearancePanelTransition::AlphaAppearancePanelTransition(bool isShowTransition, core::panels::Panel* panel)
    : BasePanelTransition(PanelTransitionEvent(isShowTransition ? PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED
                                                                : PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED),
                          panel),
      _isShowTransition(isShowTransition),
      _screen(panel)
{}

void AlphaAppearancePanelTransition::start()
{
    if (!_screen) return;
    _screen->setAlpha(_isShowTransition ? 0 : 1);
    // The screen and this transition may both be gone before the tween ends.
    std::weak_ptr<platform::display::DisplayObject> screen = _screen->weak_from_this();
    // This is empty unless a shared_ptr owns the transition, and the end is reported only if that
    // owner still holds it when the tween completes.
    std::weak_ptr<AlphaAppearancePanelTransition> self = weak_from_this();
    auto tween = std::make_shared<platform::animation::Tween>(_screen, DURATION_S);
    tween->animate(
        [screen] {
            auto s = screen.lock();
            return s ? s->alpha() : 0.0;
        },
        [screen](double value) {
            if (auto s = screen.lock()) s->setAlpha(value);
        },
        _isShowTransition ? 1 : 0);
    tween->setOverwrite(true);
    tween->onComplete([self] {
        if (auto transition = self.lock()) transition->onComplete();
    });
    platform::animation::Juggler::main().add(tween);
}

}  // namespace ui::panel::transition
