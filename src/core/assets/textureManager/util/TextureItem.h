/*
 * Holds a registered texture and counts its bytes once, on construction, from its root.
 */
#pragma once

#include "core/assets/textureManager/util/Item.h"
#include "platform/textures/Texture.h"

#include <memory>

namespace core::assets::textureManager::util {

class TextureItem : public Item {
public:
    TextureItem(std::shared_ptr<platform::textures::Texture> textureValue, int priority, bool compressed)
        : Item(priority, compressed), texture(std::move(textureValue))
    {
        // A null texture counts as 0 bytes. A compressed 256 x 256 root counts 65536, an
        // uncompressed one 393216.
        countSize(texture ? texture->root() : nullptr);
    }

    std::shared_ptr<platform::textures::Texture> texture;
};

}  // namespace core::assets::textureManager::util
