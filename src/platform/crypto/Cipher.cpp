/*
 * Encrypts and decrypts whole buffers in place with an OpenSSL cipher fetched by name. The
 * constructor settles the cipher, key and block size; after that encrypt() pads and then runs the
 * cipher, while decrypt() runs it and then strips the pad. Each run sets up its own context, so
 * nothing carries over from one call to the next.
 */
#include "platform/crypto/Cipher.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace platform::crypto {

// Keeps the OpenSSL types out of the header. A fetched cipher must be freed, and this does it even
// when a later check in the constructor throws.
struct Cipher::Handle {
    EVP_CIPHER* cipher = nullptr;
    ~Handle() { EVP_CIPHER_free(cipher); }
};

Cipher::Cipher(const std::string& name, const Bytes& key, std::shared_ptr<IPad> pad)
    : _handle(std::make_unique<Handle>()), _key(key), _pad(std::move(pad))
{
    _handle->cipher = EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr);
    if (!_handle->cipher) throw CryptoError("unknown cipher: " + name);
    if (EVP_CIPHER_get_iv_length(_handle->cipher) != 0)
        throw CryptoError("cipher needs an IV, which is not supported: " + name);
    int keyLength = EVP_CIPHER_get_key_length(_handle->cipher);
    if (static_cast<int>(_key.size()) != keyLength)
        throw CryptoError("the key of " + name + " must be " + std::to_string(keyLength) + " bytes, not " +
                          std::to_string(_key.size()));
    _blockSize = EVP_CIPHER_get_block_size(_handle->cipher);
}

Cipher::~Cipher()
{
    // OPENSSL_cleanse is used because the compiler may drop a plain memset on memory that is about
    // to be freed.
    OPENSSL_cleanse(_key.data(), _key.size());
}

void Cipher::encrypt(Bytes& data) const
{
    // Without a pad object the data goes on as it is, and run() refuses it unless it is whole
    // blocks.
    if (_pad) _pad->pad(data);
    run(data, true);
}

void Cipher::decrypt(Bytes& data) const
{
    run(data, false);
    if (_pad) _pad->unpad(data);
}

void Cipher::run(Bytes& data, bool encrypting) const
{
    // With blocks of 16 bytes, 32 bytes pass and 20 are refused.
    if (_blockSize > 0 && data.size() % static_cast<size_t>(_blockSize) != 0)
        throw CryptoError("data must be whole blocks of " + std::to_string(_blockSize) + " bytes");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    // One block more than the input, the room OpenSSL asks for in an update.
    Bytes out(data.size() + static_cast<size_t>(_blockSize));
    // The chain stops at the first call that fails. OpenSSL's own padding is turned off because
    // _pad has that job; left on, it would add a block of its own.
    bool ok =
        context &&
        EVP_CipherInit_ex2(context.get(), _handle->cipher, _key.data(), nullptr, encrypting ? 1 : 0, nullptr) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) == 1;
    if (!ok) throw CryptoError(encrypting ? "encryption failed" : "decryption failed");
    out.resize(static_cast<size_t>(written + finalWritten));
    // Swapped only after success, so a run that throws leaves its input unchanged.
    data.swap(out);
}

}  // namespace platform::crypto
