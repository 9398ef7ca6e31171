/*
 * Hands the storage module's name and version to the base info.
 */
#include "core/storage/StorageModuleInfo.h"

#include "core/storage/StorageModule.h"

namespace core::storage {

StorageModuleInfo::StorageModuleInfo() : BaseModuleInfo(StorageModule::MODULE_NAME, "1.0.0 stable") {}

}  // namespace core::storage
