#pragma once

namespace game::gameplay::controller {
class IGameplayController;
}  // namespace game::gameplay::controller

namespace ui::panel::gamepanel {

// How the screen flow drives the game screen.
class IGamePanel {
public:
    virtual ~IGamePanel() = default;

    // Back to the look of a new game.
    virtual void reset() = 0;
    // The controller whose board and rack views the screen shows; it outlives the screen.
    virtual void initializeWithGameplay(game::gameplay::controller::IGameplayController& controller) = 0;
};

}  // namespace ui::panel::gamepanel
