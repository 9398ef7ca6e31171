/*
 * Offers a fixed set of window states, each built on request from a name and a number. Two calls
 * give separate objects with the same content, so addresses say nothing about equality.
 */
#pragma once

#include "core/analytic/EnumBase.h"

namespace core::analytic {

// How the game's window is shown; "WindowState" of "EnvironmentChanged".
class WindowState : public EnumBase {
public:
    static WindowState FullScreenLandscape() { return WindowState("FullScreenLandscape", 1); }
    static WindowState FullScreenPortrait() { return WindowState("FullScreenPortrait", 2); }
    static WindowState Filled() { return WindowState("Filled", 3); }
    static WindowState Snapped() { return WindowState("Snapped", 4); }
    static WindowState Window() { return WindowState("Window", 5); }
    // Its number is 6, not 0 as for InputState::Undefined.
    static WindowState Undefined() { return WindowState("Undefined", 6); }

private:
    using EnumBase::EnumBase;
};

}  // namespace core::analytic
