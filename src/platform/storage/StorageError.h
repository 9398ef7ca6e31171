#pragma once

#include "platform/base/Error.h"

namespace platform::storage {

// The local store could not be opened, read or written.
class StorageError : public base::Error {
public:
    using base::Error::Error;
};

}  // namespace platform::storage
