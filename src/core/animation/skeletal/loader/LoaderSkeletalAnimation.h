#pragma once

#include "core/assets/fileManager/FileList.h"
#include "core/assets/resourceManager/IResource.h"
#include "core/assets/resourceManager/loader/AwaitedLoad.h"
#include "core/assets/resourceManager/loader/Loader.h"

#include <memory>

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager

namespace core::animation::skeletal {
class ISkeletalAnimationManager;
}  // namespace core::animation::skeletal
namespace platform::textures {
class TextureAtlas;
}  // namespace platform::textures

namespace core::animation::skeletal::loader {

// Loads a library in two halves, in either order: its two configuration files as one list
// (0.4 of the progress) and its atlas through the texture manager (0.3). The later half
// creates the library. Any failure ends the load in one "errorLoad".
class LoaderSkeletalAnimation : public assets::resourceManager::loader::Loader {
public:
    LoaderSkeletalAnimation(std::shared_ptr<assets::fileManager::IFileManager> files, std::string resourceId,
                            std::string libraryId, std::string pathTextureAtlas, std::string pathTextureConfig,
                            std::string pathConfig, std::weak_ptr<assets::textureManager::ITextureManager> textures,
                            std::weak_ptr<ISkeletalAnimationManager> manager);

    const std::string& pathTextureAtlas() const { return _pathTextureAtlas; }
    const std::string& pathTextureConfig() const { return _pathTextureConfig; }
    const std::string& pathConfig() const { return _pathConfig; }

protected:
    void startLoading() override;

private:
    void onFilesComplete(std::shared_ptr<assets::fileManager::FileList> list);
    void onAtlasComplete();
    void startCreateAnimation();
    void fail(const std::string& text);
    // The texture manager, or null after failing the load when it is gone.
    std::shared_ptr<assets::textureManager::ITextureManager> texturesOrFail();

    std::string _pathTextureAtlas;
    std::string _pathTextureConfig;
    std::string _pathConfig;
    assets::resourceManager::loader::AwaitedLoad<assets::fileManager::FileList> _files;
    std::shared_ptr<assets::fileManager::FileList> _fileList;  // once loaded
    assets::resourceManager::loader::AwaitedLoad<assets::resourceManager::IResource> _atlasResource;
    std::shared_ptr<platform::textures::TextureAtlas> _atlas;
    std::weak_ptr<assets::textureManager::ITextureManager> _textureManager;
    std::weak_ptr<ISkeletalAnimationManager> _manager;
    bool _filesLoaded = false;
    bool _finished = false;
};

}  // namespace core::animation::skeletal::loader
