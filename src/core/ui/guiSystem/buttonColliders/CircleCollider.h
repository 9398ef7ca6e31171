/*
 * Treats a point as inside when its squared distance from the centre is at most the squared
 * radius, so the rim hits too: radius 5 takes (3, 4), since 9 + 16 = 25.
 */
#pragma once

#include "core/ui/guiSystem/buttonColliders/BaseCollider.h"

namespace core::ui::guiSystem::buttonColliders {

class CircleCollider : public BaseCollider {
public:
    explicit CircleCollider(double radiusIn) : radius(radiusIn) {}

    bool hitTestPoint(const platform::base::Point& p) const override
    {
        return p.x * p.x + p.y * p.y <= radius * radius;
    }

    double radius;
};

}  // namespace core::ui::guiSystem::buttonColliders
