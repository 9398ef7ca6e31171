#pragma once

#include "trellan/analytics/sdk/impl/model/EventMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace trellan::analytics::sdk::impl::model {

// Messages sent in one request, in the order they were taken; each carries the batch's sentTime.
struct EventMessageBatch {
    std::vector<EventMessage> eventMessages;
    std::optional<std::string> sentTime;
};

}  // namespace trellan::analytics::sdk::impl::model
