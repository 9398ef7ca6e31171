#pragma once

#include "platform/runtime/Error.h"

namespace core::poolmanager::exceptions {

class PoolNotRegistredError : public platform::runtime::Error {
public:
    explicit PoolNotRegistredError(const std::string& poolId) : Error("Pool with id=" + poolId + " was not registred")
    {}
};

}  // namespace core::poolmanager::exceptions
