#pragma once

#include "core/animation/skeletal/loader/LoaderSkeletalAnimation.h"
#include "core/assets/resourceManager/factory/ILoaderFactory.h"

#include <memory>
#include <string>

namespace core::animation::skeletal::loader {

// Makes a LoaderSkeletalAnimation for a library id, with the atlas image, atlas configuration
// and skeleton paths as the first three arguments.
class LoaderFactorySkeletalAnimation : public assets::resourceManager::factory::ILoaderFactory {
public:
    static inline const std::string ID = "LoaderFactorySkeletalAnimation";

    // Both managers are held weakly: the resource manager keeps this factory, and the texture
    // manager keeps the resource manager.
    LoaderFactorySkeletalAnimation(std::shared_ptr<assets::fileManager::IFileManager> files,
                                   std::weak_ptr<assets::textureManager::ITextureManager> textures,
                                   std::weak_ptr<ISkeletalAnimationManager> manager)
        : _fileManager(std::move(files)), _textureManager(std::move(textures)), _manager(std::move(manager))
    {}

    std::shared_ptr<assets::resourceManager::loader::ILoader>
    create(const std::string& resourceId, const std::string& libraryId, const std::vector<std::any>& args) override
    {
        const auto text = [&](size_t position) {
            const auto* value = position < args.size() ? std::any_cast<std::string>(&args[position]) : nullptr;
            return value ? *value : std::string();
        };
        return std::make_shared<LoaderSkeletalAnimation>(_fileManager, resourceId, libraryId, text(0), text(1), text(2),
                                                         _textureManager, _manager);
    }

private:
    std::shared_ptr<assets::fileManager::IFileManager> _fileManager;
    std::weak_ptr<assets::textureManager::ITextureManager> _textureManager;
    std::weak_ptr<ISkeletalAnimationManager> _manager;
};

}  // namespace core::animation::skeletal::loader
