/*
 * Raised when a lookup finds no pool; the message carries the whole id.
 */
#pragma once

#include "platform/base/Error.h"

namespace core::poolmanager::exceptions {

class PoolNotRegistredError : public platform::base::Error {
public:
    explicit PoolNotRegistredError(const std::string& poolId) : Error("Pool with id=" + poolId + " was not registred")
    {}
};

}  // namespace core::poolmanager::exceptions
