#pragma once

#include "platform/base/Point.h"

namespace core::ui::guiSystem::buttonColliders {

// A hit shape around (x, y) of its button; the base shape hits nothing.
class BaseCollider {
public:
    virtual ~BaseCollider() = default;

    // The point is relative to the collider's centre.
    virtual bool hitTestPoint(const platform::base::Point&) const { return false; }

    double x = 0;
    double y = 0;
};

}  // namespace core::ui::guiSystem::buttonColliders
