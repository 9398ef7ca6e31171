#pragma once

#include <string>

namespace core::analytic {

// The state of a deferred analytics operation.
enum class AsyncStatus { Started, Completed, Canceled, Exception };

inline std::string toString(AsyncStatus status)
{
    switch (status) {
    case AsyncStatus::Completed: return "Completed";
    case AsyncStatus::Canceled: return "Canceled";
    case AsyncStatus::Exception: return "Exception";
    case AsyncStatus::Started: break;
    }
    return "Started";
}

}  // namespace core::analytic
