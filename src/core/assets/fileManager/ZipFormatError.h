#pragma once

#include "platform/runtime/Error.h"

namespace core::assets::fileManager {

// An archive that ends early, holds a broken deflate stream or inflates beyond the limit.
class ZipFormatError : public platform::runtime::Error {
public:
    using platform::runtime::Error::Error;
};

}  // namespace core::assets::fileManager
