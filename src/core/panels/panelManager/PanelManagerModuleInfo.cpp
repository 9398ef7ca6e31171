/*
 * Declares the module's name, version and dependency; FSMModule is listed because
 * Panel::initialize() throws without a state-machine factory.
 */
#include "core/panels/panelManager/PanelManagerModuleInfo.h"

#include "core/panels/panelManager/PanelManagerModule.h"

namespace core::panels::panelManager {

PanelManagerModuleInfo::PanelManagerModuleInfo() : BaseModuleInfo(PanelManagerModule::MODULE_NAME, "1.0.1")
{
    addDependency("FSMModule");
}

}  // namespace core::panels::panelManager
