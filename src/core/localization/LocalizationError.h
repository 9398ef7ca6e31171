#pragma once

#include "platform/runtime/Error.h"

namespace core::localization {

// Misuse of the localization services: a bad locale or tag, a lookup before loading.
class LocalizationError : public platform::runtime::Error {
public:
    using platform::runtime::Error::Error;
};

}  // namespace core::localization
