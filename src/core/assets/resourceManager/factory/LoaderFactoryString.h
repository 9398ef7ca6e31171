#pragma once

#include "core/assets/resourceManager/factory/FileLoaderFactory.h"
#include "core/assets/resourceManager/loader/LoaderStringFile.h"

namespace core::assets::resourceManager::factory {

using LoaderFactoryString = FileLoaderFactory<loader::LoaderStringFile>;

}  // namespace core::assets::resourceManager::factory
