#pragma once

#include "platform/textures/RootTexture.h"

#include <cstdint>

namespace core::assets::textureManager::util {

// A registered texture or atlas with its use count, priority and the bytes counted for it.
class Item {
public:
    static constexpr int SIZE_TEXTURE_COMPRESSED = 1;  // bytes counted per pixel
    static constexpr int SIZE_TEXTURE_NOT_COMPRESSED = 6;

    Item(int priorityValue, bool compressedValue) : priority(priorityValue), compressed(compressedValue) {}

    int useTexture = 0;  // no lower bound
    int priority;
    bool compressed;
    int64_t size = 0;

protected:
    // The whole native texture counts, rounded-up sides included.
    void countSize(platform::textures::RootTexture* root)
    {
        const int perPixel = compressed ? SIZE_TEXTURE_COMPRESSED : SIZE_TEXTURE_NOT_COMPRESSED;
        size = root ? int64_t(root->nativeWidth()) * root->nativeHeight() * perPixel : 0;
    }
};

}  // namespace core::assets::textureManager::util
