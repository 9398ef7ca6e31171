#pragma once

#include "platform/runtime/Error.h"

namespace platform::storage {

// The local store could not be opened, read or written.
class StorageError : public runtime::Error {
public:
    using runtime::Error::Error;
};

}  // namespace platform::storage
