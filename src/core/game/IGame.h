#pragma once

#include "core/game/gameobject/IGameObject.h"

namespace core::game {

// The game object the application drives.
class IGame : public gameobject::IGameObject {
public:
    // A set-up hook; the application never calls it.
    virtual void initialize() = 0;
    // Called once, right after the main loop has been subscribed to the frame event.
    virtual void start() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isPaused() const = 0;
};

}  // namespace core::game
