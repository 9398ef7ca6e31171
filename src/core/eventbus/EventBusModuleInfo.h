/*
 * Declares the description object that EventBusModule creates in its constructor.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::eventbus {

class EventBusModuleInfo : public modules::BaseModuleInfo {
public:
    EventBusModuleInfo();
};

}  // namespace core::eventbus
