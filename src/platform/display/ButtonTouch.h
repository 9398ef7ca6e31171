#pragma once

#include "platform/display/TouchPhase.h"

#include <stdexcept>

namespace platform::display {

class DisplayObject;
class Touch;

// The touch steps every button takes: from its look (up, over or down) and the phase of a touch
// on it, the step that follows. Each button decides what a step shows and when it triggers.
class ButtonTouch {
public:
    enum class Look { Up, Over, Down };
    enum class Step { None, Hover, Press, DragOff, Release, ReleaseOver };

    // How far a pressed touch may wander off a button, in stage points, before it lets go.
    static constexpr double MAX_DRAG_DIST = 50;

    // inReach() is asked only for a touch moved while down.
    template <typename InReach>
    static Step step(TouchPhase phase, Look look, InReach&& inReach)
    {
        switch (phase) {
        case TouchPhase::Hover: return look != Look::Over ? Step::Hover : Step::None;
        case TouchPhase::Began: return look != Look::Down ? Step::Press : Step::None;
        case TouchPhase::Moved: return look == Look::Down && !inReach() ? Step::DragOff : Step::None;
        case TouchPhase::Ended:
            if (look == Look::Down) return Step::Release;
            return look == Look::Over ? Step::ReleaseOver : Step::None;
        default: return Step::None;
        }
    }

    // The steps of a button that keeps a down and a hovered flag and has hoverMode(), downMode()
    // and upMode(): a release goes back to up out of reach, else shows the over look and drops to
    // up when the touch no longer lies on the button. Returns the step taken.
    template <typename FlagButton, typename InReach>
    static Step follow(FlagButton& button, TouchPhase phase, bool down, bool hovered, bool stillOn, InReach&& inReach)
    {
        const Step taken = step(phase, down ? Look::Down : hovered ? Look::Over : Look::Up, inReach);
        switch (taken) {
        case Step::Hover: button.hoverMode(); break;
        case Step::Press: button.downMode(); break;
        case Step::DragOff: button.upMode(); break;
        case Step::Release:
            if (!inReach()) {
                button.upMode();
            } else {
                button.hoverMode();
                if (!stillOn) button.upMode();
            }
            break;
        case Step::ReleaseOver:
        case Step::None: break;
        }
        return taken;
    }

    // Whether the touch lies within the button's bounds in that space, grown by MAX_DRAG_DIST.
    static bool inReach(DisplayObject& button, const DisplayObject* space, const Touch& touch);

    // Every button needs its up look.
    template <typename LookPtr>
    static const LookPtr& checkedUp(const LookPtr& up)
    {
        if (!up) throw std::invalid_argument("Texture cannot be null");
        return up;
    }
};

}  // namespace platform::display
