/*
 * Gives the base class the pool module's own name constant and version.
 */
#include "core/poolmanager/PoolManagerModuleInfo.h"

#include "core/poolmanager/PoolManagerModule.h"

namespace core::poolmanager {

PoolManagerModuleInfo::PoolManagerModuleInfo() : BaseModuleInfo(PoolManagerModule::MODULE_NAME, "1.0.0") {}

}  // namespace core::poolmanager
