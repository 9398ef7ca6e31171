/*
 * Creates the loader that reads a registered texture's image again, handing it the file manager
 * and the weakly held texture manager.
 */
#pragma once

#include "core/assets/textureManager/loader/TextureLoaderFactory.h"
#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureFile.h"

namespace core::assets::textureManager::loader::restore {

// Makes a RestoreLoaderTextureFile.
class RestoreLoaderFactoryTexture : public TextureLoaderFactory {
public:
    static inline const std::string ID = "RestoreLoaderFactoryTexture";

    using TextureLoaderFactory::TextureLoaderFactory;

    // Extra arguments are ignored: the resource id and the path are all that varies between the
    // loaders made here. The final true is the loader's useVersion flag.
    std::shared_ptr<resourceManager::loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                                             const std::vector<std::any>&) override
    {
        return std::make_shared<RestoreLoaderTextureFile>(_fileManager, resourceId, path, _textureManager, true);
    }
};

}  // namespace core::assets::textureManager::loader::restore
