#pragma once

#include "core/assets/resourceManager/factory/FileLoaderFactory.h"
#include "core/assets/resourceManager/loader/LoaderBinaryFile.h"

namespace core::assets::resourceManager::factory {

using LoaderFactoryBinary = FileLoaderFactory<loader::LoaderBinaryFile>;

}  // namespace core::assets::resourceManager::factory
