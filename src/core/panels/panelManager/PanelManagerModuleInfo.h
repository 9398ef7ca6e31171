/*
 * Describes the panel manager's module, with everything set in the constructor.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::panels::panelManager {

class PanelManagerModuleInfo : public modules::BaseModuleInfo {
public:
    PanelManagerModuleInfo();
};

}  // namespace core::panels::panelManager
