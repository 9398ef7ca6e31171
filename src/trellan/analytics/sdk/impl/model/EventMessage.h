#pragma once

#include "trellan/analytics/sdk/impl/model/Payload.h"

#include <cstdint>
#include <optional>
#include <string>

namespace trellan::analytics::sdk::impl::model {

// One analytics report as the collection service receives it. eventName, eventId and sentTime
// may be none (sentTime until the message is sent; the others only in damaged messages).
struct EventMessage {
    std::optional<std::string> eventName;
    std::optional<std::string> eventId;   // 36-character GUID text
    std::optional<std::string> sentTime;  // time text of the send, or of its batch
    std::string appId;                    // set when built and again just before the send
    std::string hostId;                   // likewise
    std::string SDK;
    Payload payload;
    std::string eventTime;         // time text of building
    int64_t createTimeNumber = 0;  // ms since 1970 UTC at building, the instant of eventTime

    bool operator==(const EventMessage&) const = default;

    // 1 when a was made later than b, -1 when earlier, 0 when at the same ms.
    static int compareByCreateTime(const EventMessage& a, const EventMessage& b);
};

}  // namespace trellan::analytics::sdk::impl::model
