/*
 * Descriptor of the GUI module, filled in entirely by its constructor.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::ui::guiSystem {

class GuiModuleInfo : public modules::BaseModuleInfo {
public:
    GuiModuleInfo();
};

}  // namespace core::ui::guiSystem
