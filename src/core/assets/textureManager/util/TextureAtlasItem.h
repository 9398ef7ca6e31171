/*
 * Holds a registered atlas and counts its bytes once, on construction, from the root texture.
 */
#pragma once

#include "core/assets/textureManager/util/Item.h"
#include "platform/textures/TextureAtlas.h"

#include <memory>

namespace core::assets::textureManager::util {

class TextureAtlasItem : public Item {
public:
    TextureAtlasItem(std::shared_ptr<platform::textures::TextureAtlas> atlasValue, int priority, bool compressed)
        : Item(priority, compressed), atlas(std::move(atlasValue))
    {
        // A missing atlas or texture counts as 0 bytes. An uncompressed 1024 x 512 root counts
        // 1024 * 512 * 6 = 3145728.
        countSize(atlas && atlas->texture() ? atlas->texture()->root() : nullptr);
    }

    std::shared_ptr<platform::textures::TextureAtlas> atlas;
};

}  // namespace core::assets::textureManager::util
