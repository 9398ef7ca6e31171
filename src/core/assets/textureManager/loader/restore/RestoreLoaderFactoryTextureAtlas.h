#pragma once

#include "core/assets/textureManager/loader/AtlasLoaderFactory.h"
#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureAtlasFile.h"

namespace core::assets::textureManager::loader::restore {

using RestoreLoaderFactoryTextureAtlas = AtlasLoaderFactory<RestoreLoaderTextureAtlasFile>;

}  // namespace core::assets::textureManager::loader::restore
