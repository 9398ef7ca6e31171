/*
 * Gives texture loaders their access to the manager and the callback that ends a load. Both guard
 * against an object that has gone in the meantime.
 */
#include "core/assets/textureManager/loader/TextureLoader.h"

namespace core::assets::textureManager::loader {

TextureLoader::TextureLoader(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path,
                             std::weak_ptr<ITextureManagerInternal> textureManager)
    : Loader(std::move(files), std::move(resourceId), std::move(path)), _textureManager(std::move(textureManager))
{}

std::shared_ptr<ITextureManagerInternal> TextureLoader::managerOrError()
{
    auto manager = _textureManager.lock();
    // The error is reported here, so callers just return on null and must not report it again.
    if (!manager) loadError("Error: the texture manager is gone. Path: " + _path);
    return manager;
}

ITextureManagerInternal::CreateCallback TextureLoader::completionStep()
{
    // Only a weak pointer is captured, so a pending creation does not keep the loader alive. The
    // loader must be owned by a shared_ptr, or the callback does nothing.
    return [weak = weak_from_this()](bool created) {
        const auto self = weak.lock();
        if (!self) return;
        if (created)
            self->loadComplete();
        else
            self->loadError("Error: the texture could not be created. Path: " + self->_path);
    };
}

}  // namespace core::assets::textureManager::loader
