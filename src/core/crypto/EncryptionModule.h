#pragma once

#include "core/crypto/EcryptionManager.h"
#include "core/modules/BaseModule.h"

namespace core::crypto {

// Publishes IEncryptionManager with the key of its parameter, if any; reports within initialize.
// No key is built in.
class EncryptionModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "EncryptionModule";
    static inline const std::string PARAM_KEY = "param.EncryptionModule.key";
    static inline const std::string INTERFACE_IENCRYPTION = platform::base::qualifiedName<IEncryptionManager>();

    EncryptionModule();

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    std::shared_ptr<EcryptionManager> _encryptionManager;
};

}  // namespace core::crypto
