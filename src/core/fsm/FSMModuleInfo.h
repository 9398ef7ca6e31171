/*
 * Describes the state machine module to the module system by default construction.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::fsm {

class FSMModuleInfo : public modules::BaseModuleInfo {
public:
    FSMModuleInfo();
};

}  // namespace core::fsm
