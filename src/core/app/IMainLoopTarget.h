#pragma once

namespace core::app {

// What the main loop drives on every frame: the application, over its game object.
class IMainLoopTarget {
public:
    virtual ~IMainLoopTarget() = default;

    virtual bool isGamePaused() const = 0;
    virtual void updateGameObjectsLogic(double dT) = 0;
    virtual void renderGameObjects(double phase) = 0;
};

}  // namespace core::app
