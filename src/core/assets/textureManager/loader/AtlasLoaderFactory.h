#pragma once

#include "core/assets/textureManager/loader/TextureLoaderFactory.h"

namespace core::assets::textureManager::loader {

// Makes an atlas loader (LoaderTextureAtlasFile or its restoring kind) for the image path, with
// the atlas XML path as first argument; the loader type names the factory's id.
template <typename AtlasLoader>
class AtlasLoaderFactory : public TextureLoaderFactory {
public:
    static inline const std::string& ID = AtlasLoader::FACTORY_ID;

    using TextureLoaderFactory::TextureLoaderFactory;

    std::shared_ptr<resourceManager::loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                                             const std::vector<std::any>& args) override
    {
        const auto* xmlPath = argumentAt<std::string>(args, 0);
        return std::make_shared<AtlasLoader>(_fileManager, resourceId, path, xmlPath ? *xmlPath : "", _textureManager);
    }
};

}  // namespace core::assets::textureManager::loader
