#pragma once

#include "platform/base/Error.h"

namespace core::assets::fileManager {

// An archive that ends early, holds a broken deflate stream or inflates beyond the limit.
class ZipFormatError : public platform::base::Error {
public:
    using platform::base::Error::Error;
};

}  // namespace core::assets::fileManager
