/*
 * Ties the panel manager to the module life cycle: the constructor announces the interface name,
 * initialize() creates the manager and getRealization() shares it.
 */
#pragma once

#include "core/modules/BaseModule.h"
#include "core/panels/panelManager/PanelManager.h"

namespace core::panels::panelManager {

// Publishes the panel manager as IPanelManager; reports within initialize.
class PanelManagerModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "PanelManagerModule";
    // Derived from the type itself, so the announced name and the one compared in getRealization()
    // cannot drift apart.
    static inline const std::string INTERFACE_IPANEL_MANAGER = platform::base::qualifiedName<IPanelManager>();

    PanelManagerModule();

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;

private:
    std::shared_ptr<PanelManager> _panelManager;
};

}  // namespace core::panels::panelManager
