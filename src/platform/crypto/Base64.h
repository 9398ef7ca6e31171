#pragma once

#include "platform/crypto/Bytes.h"

#include <string>
#include <string_view>

namespace platform::crypto {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
public:
    static std::string encode(const Bytes& bytes);
    // Throws CryptoError for text that is not canonical Base64.
    static Bytes decode(std::string_view text);
};

}  // namespace platform::crypto
