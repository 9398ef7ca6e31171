#pragma once

#include "platform/base/Error.h"

namespace core::modules::exceptions {

// The base of the module system's errors; thrown to the caller, never caught inside it.
class ModuleError : public platform::base::Error {
public:
    using Error::Error;
};

}  // namespace core::modules::exceptions
