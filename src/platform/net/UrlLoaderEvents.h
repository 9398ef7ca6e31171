#pragma once

#include <cstdint>
#include <string>

namespace platform::net {

// Data of the "httpStatus" event: the answer's status, 0 when no answer came.
struct HttpStatusData {
    int status = 0;
};

// Data of the "progress" event.
struct ProgressData {
    int64_t bytesLoaded = 0;
    int64_t bytesTotal = 0;
};

// Data of "ioError" and "securityError" events, and of the "error" events the asset layers send.
struct ErrorData {
    std::string text;
    int errorID = 0;
};

}  // namespace platform::net
