#pragma once

#include "core/crypto/IEncryptionManager.h"
#include "core/crypto/utils/EncryptedString.h"

namespace core::crypto {

// AES-256-ECB by default. It pads with zero bytes itself (always at least one), so a decrypted
// text ends at its first zero byte. Throws platform::crypto::CryptoError for a bad key or input.
class EcryptionManager : public IEncryptionManager {
public:
    static inline const std::string DEFAULT_TYPE = "aes-256-ecb";

    EcryptionManager();

    std::string encrypt(const std::string& text) override;
    std::string decrypt(const std::string& text) override;

    void setKey(const std::string& base64Key) override;

    std::string type() const override { return _type; }
    void setType(const std::string& type) override { _type = type; }

    std::shared_ptr<platform::crypto::IPad> pad() const override { return _pad; }
    void setPad(std::shared_ptr<platform::crypto::IPad> pad) override { _pad = std::move(pad); }

private:
    std::string _type = DEFAULT_TYPE;
    utils::EncryptedString _key;
    std::shared_ptr<platform::crypto::IPad> _pad;
};

}  // namespace core::crypto
