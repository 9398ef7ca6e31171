#pragma once

#include "core/assets/textureManager/loader/LoaderTextureFile.h"
#include "core/assets/textureManager/loader/TextureLoaderFactory.h"

namespace core::assets::textureManager::loader {

// The record createTextureFromUrl hands on; without one, requests carry no version.
struct TextureLoadOptions {
    bool useVersion = false;
};

// Makes a LoaderTextureFile; the first argument, a TextureLoadOptions, says whether its
// requests carry the version.
class LoaderFactoryTexture : public TextureLoaderFactory {
public:
    static inline const std::string ID = "LoaderFactoryTexture";

    using TextureLoaderFactory::TextureLoaderFactory;

    std::shared_ptr<resourceManager::loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                                             const std::vector<std::any>& args) override
    {
        const auto* options = argumentAt<TextureLoadOptions>(args, 0);
        return std::make_shared<LoaderTextureFile>(_fileManager, resourceId, path, _textureManager,
                                                   options && options->useVersion);
    }
};

}  // namespace core::assets::textureManager::loader
