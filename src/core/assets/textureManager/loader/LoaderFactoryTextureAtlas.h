#pragma once

#include "core/assets/textureManager/loader/AtlasLoaderFactory.h"
#include "core/assets/textureManager/loader/LoaderTextureAtlasFile.h"

namespace core::assets::textureManager::loader {

using LoaderFactoryTextureAtlas = AtlasLoaderFactory<LoaderTextureAtlasFile>;

}  // namespace core::assets::textureManager::loader
