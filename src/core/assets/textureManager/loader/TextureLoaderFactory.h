#pragma once

#include "core/assets/resourceManager/factory/ILoaderFactory.h"
#include "core/assets/textureManager/ITextureManagerInternal.h"

#include <any>
#include <memory>
#include <vector>

namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager

namespace core::assets::textureManager::loader {

// What the five texture loader factories share: the file manager and the texture manager
// their loaders get.
class TextureLoaderFactory : public resourceManager::factory::ILoaderFactory {
public:
    TextureLoaderFactory(std::shared_ptr<fileManager::IFileManager> files,
                         std::weak_ptr<ITextureManagerInternal> textureManager)
        : _fileManager(std::move(files)), _textureManager(std::move(textureManager))
    {}

protected:
    // The extra argument at that position as T, or null.
    template <typename T>
    static const T* argumentAt(const std::vector<std::any>& args, size_t position)
    {
        return position < args.size() ? std::any_cast<T>(&args[position]) : nullptr;
    }

    std::shared_ptr<fileManager::IFileManager> _fileManager;
    std::weak_ptr<ITextureManagerInternal> _textureManager;
};

}  // namespace core::assets::textureManager::loader
