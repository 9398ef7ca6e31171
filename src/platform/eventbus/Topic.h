#pragma once

#include <optional>
#include <string_view>

namespace platform::eventbus {

// A topic is matched by its text; no topic is the key "null". There is no wildcard topic.
using Topic = std::optional<std::string_view>;

inline constexpr std::string_view NO_TOPIC_KEY = "null";

inline std::string_view topicKey(const Topic& topic)
{
    return topic ? *topic : NO_TOPIC_KEY;
}

}  // namespace platform::eventbus
