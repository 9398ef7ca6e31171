#pragma once

#include "platform/events/Event.h"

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

    // The text an error event carries, else the event's type.
    static std::string textOf(const events::Event& event)
    {
        const auto* error = event.data<ErrorData>();
        return error ? error->text : event.type();
    }
};

}  // namespace platform::net
