#pragma once

#include "platform/textures/Texture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace core::assets::textureManager::util {

// The regions found for one prefix, and the atlases they came from (by name only: the cache
// keeps no atlas alive).
struct CachedTexturesObject {
    std::set<std::string> textureAtlasNames;
    std::vector<std::shared_ptr<platform::textures::Texture>> cachedTextures;
};

}  // namespace core::assets::textureManager::util
