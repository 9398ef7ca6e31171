#pragma once

#include "platform/base/Error.h"

namespace core::fsm::exceptions {

// Not the module system's error of the same name.
class WrongStateError : public platform::base::Error {
public:
    using Error::Error;
};

}  // namespace core::fsm::exceptions
