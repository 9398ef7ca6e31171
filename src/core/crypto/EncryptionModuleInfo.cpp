/*
 * Gives the module's name and version, and adds no dependency.
 */
#include "core/crypto/EncryptionModuleInfo.h"

#include "core/crypto/EncryptionModule.h"

namespace core::crypto {

EncryptionModuleInfo::EncryptionModuleInfo() : BaseModuleInfo(EncryptionModule::MODULE_NAME, "1.0.0") {}

}  // namespace core::crypto
