/*
 * Declares the info object that StorageModule creates in its constructor.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::storage {

class StorageModuleInfo : public modules::BaseModuleInfo {
public:
    StorageModuleInfo();
};

}  // namespace core::storage
