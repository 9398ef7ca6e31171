#pragma once

#include "platform/base/Error.h"

namespace core::localization {

// Misuse of the localization services: a bad locale or tag, a lookup before loading.
class LocalizationError : public platform::base::Error {
public:
    using platform::base::Error::Error;
};

}  // namespace core::localization
