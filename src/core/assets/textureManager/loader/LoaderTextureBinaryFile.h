#pragma once

#include "core/assets/textureManager/loader/TextureLoader.h"

#include <memory>
#include <vector>

namespace core::assets::textureManager::loader {

// A texture from the bytes of an encoded image, registered under the path. The bytes stay with
// the texture: a lost context is repaired from them, not from a file of that name.
class LoaderTextureBinaryFile : public TextureLoader {
public:
    LoaderTextureBinaryFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path,
                            std::weak_ptr<ITextureManagerInternal> textureManager,
                            std::shared_ptr<const std::vector<uint8_t>> bytes);

protected:
    void startLoading() override;

private:
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
};

}  // namespace core::assets::textureManager::loader
