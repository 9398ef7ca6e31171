#pragma once

#include "platform/crypto/IPad.h"

namespace platform::crypto {

// No padding: the caller hands whole blocks.
class NullPad : public IPad {
public:
    int blockSize() const override { return _blockSize; }
    void setBlockSize(int size) override { _blockSize = size; }
    void pad(Bytes&) const override {}
    void unpad(Bytes&) const override {}

private:
    int _blockSize = 0;
};

}  // namespace platform::crypto
