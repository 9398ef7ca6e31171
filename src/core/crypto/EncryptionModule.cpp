/*
 * Ties one encryption manager to the module system. The constructor registers the single interface
 * name, initialize builds the manager, and getRealization returns it under that name and an empty
 * any for other names.
 */
#include "core/crypto/EncryptionModule.h"

#include "core/Realization.h"
#include "core/crypto/EncryptionModuleInfo.h"

namespace core::crypto {

EncryptionModule::EncryptionModule()
{
    _interfaces.push_back(INTERFACE_IENCRYPTION);
    _info = std::make_shared<EncryptionModuleInfo>();
}

void EncryptionModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    BaseModule::initialize(context, params);
    _encryptionManager = std::make_shared<EcryptionManager>();
    if (const auto* key = params ? params->get<std::string>(PARAM_KEY) : nullptr; key && !key->empty())
        _encryptionManager->setKey(*key);
    // Comes last, so that the manager has its key before the module reports.
    handleModuleInitialization();
}

std::any EncryptionModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName != INTERFACE_IENCRYPTION) return {};
    return makeRealization<IEncryptionManager>(_encryptionManager);
}

void EncryptionModule::destroy()
{
    BaseModule::destroy();
}

}  // namespace core::crypto
