#pragma once

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// How a cipher fills the last block before encrypting and strips it after decrypting.
class IPad {
public:
    virtual ~IPad() = default;

    virtual int blockSize() const = 0;
    virtual void setBlockSize(int size) = 0;
    virtual void pad(Bytes& data) const = 0;
    virtual void unpad(Bytes& data) const = 0;
};

}  // namespace platform::crypto
