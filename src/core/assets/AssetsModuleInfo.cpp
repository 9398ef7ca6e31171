/*
 * Fills the base description with the assets module's name and version.
 */
#include "core/assets/AssetsModuleInfo.h"

#include "core/assets/AssetsModule.h"

namespace core::assets {

AssetsModuleInfo::AssetsModuleInfo() : BaseModuleInfo(AssetsModule::MODULE_NAME, VERSION) {}

}  // namespace core::assets
