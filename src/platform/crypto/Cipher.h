#pragma once

#include "platform/crypto/Bytes.h"
#include "platform/crypto/IPad.h"

#include <memory>
#include <string>

namespace platform::crypto {

// A block cipher by its library name ("aes-256-ecb"), over OpenSSL. Only ciphers that take no
// IV are offered: one that needs an IV would be used with a fixed one, which is unsafe.
class Cipher {
public:
    // Throws CryptoError for an unknown name, a cipher that needs an IV, or a key of the wrong size.
    Cipher(const std::string& name, const Bytes& key, std::shared_ptr<IPad> pad);
    ~Cipher();
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;

    int blockSize() const { return _blockSize; }

    // In place; after the pad, the data must be whole blocks.
    void encrypt(Bytes& data) const;
    void decrypt(Bytes& data) const;

private:
    void run(Bytes& data, bool encrypting) const;

    struct Handle;
    std::unique_ptr<Handle> _handle;
    Bytes _key;
    std::shared_ptr<IPad> _pad;
    int _blockSize = 0;
};

}  // namespace platform::crypto
