/*
 * Turns the bytes handed to createTextureFromBinary into a loader, so that an image already in
 * memory takes the same resource route as one read from a file.
 */
#pragma once

#include "core/assets/textureManager/loader/LoaderTextureBinaryFile.h"
#include "core/assets/textureManager/loader/TextureLoaderFactory.h"

namespace core::assets::textureManager::loader {

// Makes a LoaderTextureBinaryFile over the encoded image given as first argument.
class LoaderFactoryTextureBinary : public TextureLoaderFactory {
public:
    static inline const std::string ID = "LoaderFactoryTextureBinary";

    using TextureLoaderFactory::TextureLoaderFactory;

    std::shared_ptr<resourceManager::loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                                             const std::vector<std::any>& args) override
    {
        using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
        // Has to name exactly the pointer type that createTextureFromBinary stores; when no such
        // argument is found, the loader gets null.
        const auto* bytes = argumentAt<Bytes>(args, 0);
        return std::make_shared<LoaderTextureBinaryFile>(_fileManager, resourceId, path, _textureManager,
                                                         bytes ? *bytes : nullptr);
    }
};

}  // namespace core::assets::textureManager::loader
