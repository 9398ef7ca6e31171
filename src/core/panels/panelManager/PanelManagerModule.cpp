/*
 * Creates the panel manager when the module starts and hands it out under its interface name.
 */
#include "core/panels/panelManager/PanelManagerModule.h"

#include "core/Realization.h"
#include "core/panels/panelManager/PanelManagerModuleInfo.h"

namespace core::panels::panelManager {

PanelManagerModule::PanelManagerModule()
{
    _interfaces.push_back(INTERFACE_IPANEL_MANAGER);
    _info = std::make_shared<PanelManagerModuleInfo>();
}

void PanelManagerModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    BaseModule::initialize(context, std::move(params));
    _panelManager = std::make_shared<PanelManager>(&context);
    // Comes last, so whoever reacts to the report can already fetch the manager.
    handleModuleInitialization();
}

std::any PanelManagerModule::getRealization(const std::string& interfaceName) const
{
    // Other names give an empty std::any. The manager pointer is null until initialize() has run.
    if (interfaceName != INTERFACE_IPANEL_MANAGER) return {};
    return makeRealization<IPanelManager>(_panelManager);
}

}  // namespace core::panels::panelManager
