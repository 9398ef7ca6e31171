/*
 * Hands out the bitmap with shared ownership, or null while the loader holds no content of that
 * type.
 */
#include "core/assets/resourceManager/ResourceImage.h"

namespace core::assets::resourceManager {

std::shared_ptr<const platform::textures::BitmapData> ResourceImage::content() const
{
    const auto* bitmap = fileContentAs<std::shared_ptr<const platform::textures::BitmapData>>();
    return bitmap ? *bitmap : nullptr;
}

}  // namespace core::assets::resourceManager
