/*
 * Names the assets module as a dependency, since the animation module takes its managers from the
 * context.
 */
#include "core/animation/AnimationModuleInfo.h"

#include "core/animation/AnimationModule.h"
#include "core/assets/AssetsModule.h"

namespace core::animation {

AnimationModuleInfo::AnimationModuleInfo() : BaseModuleInfo(AnimationModule::MODULE_NAME, VERSION)
{
    addDependency(assets::AssetsModule::MODULE_NAME);
}

}  // namespace core::animation
