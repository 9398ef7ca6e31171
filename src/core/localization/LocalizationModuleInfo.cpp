/*
 * Names the localization module and lists the modules that the solver must place before it.
 */
#include "core/localization/LocalizationModuleInfo.h"

#include "core/localization/LocalizationModule.h"

namespace core::localization {

LocalizationModuleInfo::LocalizationModuleInfo() : BaseModuleInfo(LocalizationModule::MODULE_NAME, "1.0.2")
{
    addDependency("EventBusModule");
    addDependency("AssetsModule");
}

}  // namespace core::localization
