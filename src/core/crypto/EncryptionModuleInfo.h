/*
 * Declares the description object that EncryptionModule creates in its constructor.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::crypto {

class EncryptionModuleInfo : public modules::BaseModuleInfo {
public:
    EncryptionModuleInfo();
};

}  // namespace core::crypto
