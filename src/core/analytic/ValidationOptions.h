#pragma once

#include <string>

namespace core::analytic {

// What the analytics queues do with an invalid message: drop it with a trace, or raise it.
enum class ValidationOptions { Silent = 1, RaiseErrors = 2 };

inline std::string toString(ValidationOptions option)
{
    return option == ValidationOptions::RaiseErrors ? "RaiseErrors" : "Silent";
}

}  // namespace core::analytic
