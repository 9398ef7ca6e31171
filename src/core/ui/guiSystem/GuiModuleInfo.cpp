/*
 * Describes the GUI module to the module system by name, version and the names of the modules it
 * depends on.
 */
#include "core/ui/guiSystem/GuiModuleInfo.h"

#include "core/ui/guiSystem/GuiModule.h"

namespace core::ui::guiSystem {

GuiModuleInfo::GuiModuleInfo() : BaseModuleInfo(GuiModule::MODULE_NAME, "1.0.1 Dev")
{
    addDependency("EventBusModule");
    addDependency("LocalizationModule");
}

}  // namespace core::ui::guiSystem
