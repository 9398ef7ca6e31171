/*
 * Connects the skeletal-animation manager to the module system. On initialize it takes the stage
 * from the parameters and three asset managers from the context, builds and starts the manager,
 * then reports that the module is ready. Other code obtains the manager through getRealization,
 * and destroy stops and releases it.
 */
#include "core/animation/AnimationModule.h"

#include "core/Realization.h"
#include "core/animation/AnimationModuleInfo.h"
#include "core/animation/skeletal/SkeletalAnimationManager.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/logger/ErrorLog.h"
#include "core/modules/ModuleParameters.h"
#include "platform/runtime/Stage.h"

namespace core::animation {

namespace {
// The application puts the native stage there as a raw pointer; a shared one serves too.
platform::runtime::Stage* stageIn(const modules::ModuleParameters* params)
{
    // Null is a valid answer: the manager then runs without a frame listener.
    if (!params) return nullptr;
    if (const auto* stage = params->get<platform::runtime::Stage*>(AnimationModule::PARAM_STAGE)) return *stage;
    if (const auto* stage = params->get<std::shared_ptr<platform::runtime::Stage>>(AnimationModule::PARAM_STAGE))
        return stage->get();
    return nullptr;
}
}  // namespace

AnimationModule::AnimationModule()
{
    _interfaces.push_back(INTERFACE_SKELETAL_ANIMATION);
    _info = std::make_shared<AnimationModuleInfo>();
}

void AnimationModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    BaseModule::initialize(context, params);
    // It must be owned by a shared_ptr before its initialize runs, because that call hands out
    // weak_from_this.
    auto manager = std::make_shared<skeletal::SkeletalAnimationManager>(
        stageIn(params.get()), context.getRealization<assets::fileManager::IFileManager>(),
        context.getRealization<assets::resourceManager::IResourceManager>(),
        context.getRealization<assets::textureManager::ITextureManager>());
    manager->initialize();
    // Stored before the module reports, so whoever reacts to the report can already fetch it.
    _skeletalAnimationManager = std::move(manager);
    handleModuleInitialization();
}

std::any AnimationModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName == INTERFACE_SKELETAL_ANIMATION)
        return makeRealization<skeletal::ISkeletalAnimationManager>(_skeletalAnimationManager);
    // An unknown name is logged and answered with an empty any, not an exception.
    common::logger::ErrorLog::add("interface not registred");
    return {};
}

void AnimationModule::destroy()
{
    BaseModule::destroy();
    // Stopped explicitly, since others may still share the manager and resetting this pointer
    // alone would leave it listening to the stage.
    if (_skeletalAnimationManager) _skeletalAnimationManager->destroy();
    _skeletalAnimationManager.reset();
}

}  // namespace core::animation
