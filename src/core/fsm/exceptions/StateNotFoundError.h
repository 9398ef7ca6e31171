/*
 * Lets callers catch a missing state apart from other errors.
 */
#pragma once

#include "platform/base/Error.h"

namespace core::fsm::exceptions {

class StateNotFoundError : public platform::base::Error {
public:
    using Error::Error;
};

}  // namespace core::fsm::exceptions
