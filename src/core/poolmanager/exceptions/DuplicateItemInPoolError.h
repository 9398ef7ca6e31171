#pragma once

#include "platform/runtime/Error.h"

namespace core::poolmanager::exceptions {

class DuplicateItemInPoolError : public platform::runtime::Error {
public:
    DuplicateItemInPoolError() : Error("Instance already in pool. Duplication detected!") {}
};

}  // namespace core::poolmanager::exceptions
