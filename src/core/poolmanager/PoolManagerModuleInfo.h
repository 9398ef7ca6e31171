/*
 * Describes the pool module, with name and version fixed by the constructor.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::poolmanager {

class PoolManagerModuleInfo : public modules::BaseModuleInfo {
public:
    PoolManagerModuleInfo();
};

}  // namespace core::poolmanager
