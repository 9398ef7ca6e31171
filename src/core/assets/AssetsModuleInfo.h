/*
 * Describes the assets module by its name and version.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::assets {

class AssetsModuleInfo : public modules::BaseModuleInfo {
public:
    AssetsModuleInfo();

protected:
    // Static, so the constructor can pass it to the base class before this object's own members
    // exist.
    static inline const std::string VERSION = "1.0.7 dev";
};

}  // namespace core::assets
