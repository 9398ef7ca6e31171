#pragma once

#include "core/assets/textureManager/util/TextureCreateData.h"

#include <optional>
#include <string>

namespace core::assets::fileManager {
class IFile;
}  // namespace core::assets::fileManager

namespace core::assets::textureManager::util {

// What a loaded image file gives the creation queue: a copy of its decoded bitmap, the bytes
// of a ".ctex" file, or the bitmap decoded from other bytes. None when it holds no image.
class TextureSource {
public:
    static std::optional<TextureCreateData::Data> fromFile(const fileManager::IFile& file, const std::string& name);
    static std::shared_ptr<platform::textures::BitmapData> decode(const std::vector<uint8_t>& bytes);
};

}  // namespace core::assets::textureManager::util
