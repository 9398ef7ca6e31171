/*
 * Encrypts text to Base64 and back with a cipher built afresh for each call, so a changed key,
 * type or pad applies from the next call on.
 */
#include "core/crypto/EcryptionManager.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/NullPad.h"

#include <algorithm>
#include <openssl/crypto.h>

namespace core::crypto {

using platform::crypto::Base64;
using platform::crypto::Bytes;
using platform::crypto::Cipher;

namespace {

// Wipes the decoded key when the cipher has taken its copy.
struct KeyBytes {
    Bytes bytes;
    // Runs once the cipher's constructor has returned or thrown, because the temporary lives to
    // the end of that declaration.
    ~KeyBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

}  // namespace

EcryptionManager::EcryptionManager() : _pad(std::make_shared<platform::crypto::NullPad>()) {}

std::string EcryptionManager::encrypt(const std::string& text)
{
    Cipher cipher(_type, KeyBytes{Base64::decode(_key.value())}.bytes, _pad);
    const size_t block = static_cast<size_t>(cipher.blockSize());
    Bytes data(text.begin(), text.end());
    // With a block of 16, 5 bytes grow to 16 and 16 bytes grow to 32.
    data.resize(data.size() + block - data.size() % block, 0);
    if (_pad) _pad->setBlockSize(cipher.blockSize());
    cipher.encrypt(data);
    return Base64::encode(data);
}

std::string EcryptionManager::decrypt(const std::string& text)
{
    Cipher cipher(_type, KeyBytes{Base64::decode(_key.value())}.bytes, _pad);
    Bytes data = Base64::decode(text);
    cipher.decrypt(data);
    // A text with a zero byte inside comes back cut at that byte.
    return std::string(data.begin(), std::find(data.begin(), data.end(), 0));
}

void EcryptionManager::setKey(const std::string& base64Key)
{
    // The key is not decoded here, so a bad one shows up in encrypt() or decrypt().
    _key = utils::EncryptedString(base64Key);
}

}  // namespace core::crypto
