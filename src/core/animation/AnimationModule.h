/*
 * Declares the module that owns the skeletal-animation manager and hands it out by interface name.
 */
#pragma once

#include "core/animation/skeletal/ISkeletalAnimationManager.h"
#include "core/modules/BaseModule.h"

#include <memory>

namespace core::animation {

// Publishes the skeletal-animation manager once the assets module has started; reports
// within initialize.
class AnimationModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "AnimationModule";
    static inline const std::string PARAM_STAGE = "stage";
    // Derived from the interface type, so the name is the same wherever it is built this way;
    // getRealization matches it exactly.
    static inline const std::string INTERFACE_SKELETAL_ANIMATION =
        platform::base::qualifiedName<skeletal::ISkeletalAnimationManager>();

    AnimationModule();

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    // Null until initialize has run and again after destroy.
    std::shared_ptr<skeletal::ISkeletalAnimationManager> _skeletalAnimationManager;
};

}  // namespace core::animation
