/*
 * Converts a file's content with TextureSource and uploads it into an existing root texture, by
 * the compressed or the bitmap route depending on which type the variant holds.
 */
#include "core/assets/textureManager/loader/restore/RestoreUpload.h"

#include "core/assets/textureManager/util/TextureSource.h"
#include "platform/textures/RootTexture.h"
#include "platform/textures/TextureCreationError.h"

namespace core::assets::textureManager::loader::restore {

bool uploadFileInto(const fileManager::IFile& file, const std::string& name, platform::textures::RootTexture& root)
{
    auto data = util::TextureSource::fromFile(file, name);
    if (!data) return false;
    if (const auto* bytes = std::get_if<std::vector<uint8_t>>(&*data)) {
        // A compressed upload that throws TextureCreationError becomes false, so the restore
        // loaders can report it as a failed load.
        try {
            root.uploadCompressedData(*bytes);
        } catch (const platform::textures::TextureCreationError&) {
            return false;
        }
        return true;
    }
    const auto& bitmap = std::get<std::shared_ptr<const platform::textures::BitmapData>>(*data);
    if (!bitmap) return false;
    root.uploadBitmapData(*bitmap);
    return true;
}

}  // namespace core::assets::textureManager::loader::restore
