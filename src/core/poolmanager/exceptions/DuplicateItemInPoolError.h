/*
 * Raised by Pool::put when the object already lies in that very pool.
 */
#pragma once

#include "platform/base/Error.h"

namespace core::poolmanager::exceptions {

class DuplicateItemInPoolError : public platform::base::Error {
public:
    DuplicateItemInPoolError() : Error("Instance already in pool. Duplication detected!") {}
};

}  // namespace core::poolmanager::exceptions
