/*
 * Supplies the animation module's name, version and dependencies to the module system.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::animation {

class AnimationModuleInfo : public modules::BaseModuleInfo {
public:
    AnimationModuleInfo();

protected:
    static inline const std::string VERSION = "1.0.0";
};

}  // namespace core::animation
