#pragma once

namespace core::game::gameobject {

// Something the main loop updates and renders.
class IGameObject {
public:
    virtual ~IGameObject() = default;

    // One logic step of dT milliseconds.
    virtual void updateLogic(double dT) = 0;
    // phase: how far the clock has moved into the next tick, 0 to 1 while the loop keeps up.
    virtual void render(double phase) = 0;
    virtual void destroy() = 0;
};

}  // namespace core::game::gameobject
