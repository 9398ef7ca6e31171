#pragma once

#include "platform/runtime/Error.h"

namespace core::fsm::exceptions {

class StateNotFoundError : public platform::runtime::Error {
public:
    using Error::Error;
};

}  // namespace core::fsm::exceptions
