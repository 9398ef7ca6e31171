#pragma once

#include "core/assets/textureManager/loader/LoaderTextureAtlasFile.h"
#include "core/assets/textureManager/loader/TextureLoaderFactory.h"

namespace core::assets::textureManager::loader {

// Makes a LoaderTextureAtlasFile for the image path, with the atlas XML path as first argument.
class LoaderFactoryTextureAtlas : public TextureLoaderFactory {
public:
    static inline const std::string ID = "LoaderFactoryTextureAtlas";

    using TextureLoaderFactory::TextureLoaderFactory;

    std::shared_ptr<resourceManager::loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                                             const std::vector<std::any>& args) override
    {
        const auto* xmlPath = argumentAt<std::string>(args, 0);
        return std::make_shared<LoaderTextureAtlasFile>(_fileManager, resourceId, path, xmlPath ? *xmlPath : "",
                                                        _textureManager);
    }
};

}  // namespace core::assets::textureManager::loader
