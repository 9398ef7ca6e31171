#pragma once

#include "core/assets/textureManager/loader/TextureLoaderFactory.h"
#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureAtlasFile.h"

namespace core::assets::textureManager::loader::restore {

// Makes a RestoreLoaderTextureAtlasFile; the XML path it is given is kept but not read.
class RestoreLoaderFactoryTextureAtlas : public TextureLoaderFactory {
public:
    static inline const std::string ID = "RestoreLoaderFactoryTextureAtlas";

    using TextureLoaderFactory::TextureLoaderFactory;

    std::shared_ptr<resourceManager::loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                                             const std::vector<std::any>& args) override
    {
        const auto* xmlPath = argumentAt<std::string>(args, 0);
        return std::make_shared<RestoreLoaderTextureAtlasFile>(_fileManager, resourceId, path, xmlPath ? *xmlPath : "",
                                                               _textureManager);
    }
};

}  // namespace core::assets::textureManager::loader::restore
