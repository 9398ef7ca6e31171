#pragma once

#include "core/game/IGame.h"
#include "core/modules/ModuleParameters.h"

#include <memory>
#include <string>

namespace platform::display {
class DisplayObjectContainer;
}  // namespace platform::display

namespace core {
class IApplicationContext;
}  // namespace core

namespace core::game {

// The base of the game object: keeps the context and the display root from the game-parameter
// dictionary and a pause flag; every hook does nothing.
class BaseGame : public IGame {
public:
    // Keys of the game-parameter dictionary: the context as std::shared_ptr<IApplicationContext>,
    // the root as std::shared_ptr of DisplayObjectContainer or Sprite.
    static inline const std::string GAME_PARAM_APPCONTEXT = "game.parameter.appContext";
    static inline const std::string GAME_PARAM_GPU_ROOT = "game.parameter.gpuRoot";

    explicit BaseGame(const modules::ModuleParameters& params);

    void initialize() override {}
    void destroy() override {}
    void updateLogic(double) override {}
    void render(double) override {}
    void start() override { _isPaused = false; }
    void pause() override { _isPaused = true; }
    void resume() override { _isPaused = false; }
    bool isPaused() const override { return _isPaused; }

protected:
    std::shared_ptr<IApplicationContext> _context;
    std::shared_ptr<platform::display::DisplayObjectContainer> _gpuRoot;
    bool _isPaused = false;
};

}  // namespace core::game
