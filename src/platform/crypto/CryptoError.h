#pragma once

#include "platform/base/Error.h"

namespace platform::crypto {

// A cipher, key or Base64 text the cipher library refuses.
class CryptoError : public base::Error {
public:
    using base::Error::Error;
};

}  // namespace platform::crypto
