#pragma once

#include "platform/runtime/Error.h"

namespace platform::crypto {

// A cipher, key or Base64 text the cipher library refuses.
class CryptoError : public runtime::Error {
public:
    using runtime::Error::Error;
};

}  // namespace platform::crypto
