#pragma once

#include "platform/crypto/IPad.h"

#include <memory>
#include <string>

namespace core::crypto {

// Enciphers texts to Base64 and back with a symmetric key.
class IEncryptionManager {
public:
    virtual ~IEncryptionManager() = default;

    virtual std::string encrypt(const std::string& text) = 0;
    virtual std::string decrypt(const std::string& text) = 0;

    // The key as Base64 text of its raw bytes.
    virtual void setKey(const std::string& base64Key) = 0;

    virtual std::string type() const = 0;
    virtual void setType(const std::string& type) = 0;

    virtual std::shared_ptr<platform::crypto::IPad> pad() const = 0;
    virtual void setPad(std::shared_ptr<platform::crypto::IPad> pad) = 0;
};

}  // namespace core::crypto
