/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, checking the text's
 * length and alphabet before it is decoded.
 */
#include "platform/crypto/Base64.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/evp.h>

namespace platform::crypto {

std::string Base64::encode(const Bytes& bytes)
{
    // Four characters for each begun group of three bytes: 4 bytes need 4 * (6 / 3) = 8. The NUL
    // that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

Bytes Base64::decode(std::string_view text)
{
    // EVP_DecodeBlock skips surrounding blanks and counts padding as zero bytes; be strict instead.
    if (text.size() % 4 != 0) throw CryptoError("Base64 text must be a multiple of 4 characters long");
    // At most two "=" count as padding; a third one, or one further forward, fails the alphabet
    // check below.
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i < text.size() - padding; ++i) {
        char c = text[i];
        bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!valid) throw CryptoError("not a Base64 text");
    }
    Bytes bytes(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < 0) throw CryptoError("not a Base64 text");
    // "TQ==" decodes to 3 bytes, of which the 2 that stand for padding are dropped, leaving 1.
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

}  // namespace platform::crypto
