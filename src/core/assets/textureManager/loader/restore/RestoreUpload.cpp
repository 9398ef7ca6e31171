#include "core/assets/textureManager/loader/restore/RestoreUpload.h"

#include "core/assets/textureManager/util/TextureSource.h"
#include "platform/textures/RootTexture.h"

namespace core::assets::textureManager::loader::restore {

bool uploadFileInto(const fileManager::IFile& file, const std::string& name, platform::textures::RootTexture& root)
{
    auto data = util::TextureSource::fromFile(file, name);
    // Compressed bytes have no upload on this renderer.
    const auto* bitmap = data ? std::get_if<std::shared_ptr<const platform::textures::BitmapData>>(&*data) : nullptr;
    if (!bitmap || !*bitmap) return false;
    root.uploadBitmapData(**bitmap);
    return true;
}

}  // namespace core::assets::textureManager::loader::restore
