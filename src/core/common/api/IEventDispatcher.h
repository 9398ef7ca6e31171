#pragma once

#include "platform/events/EventDispatcher.h"

namespace core::common::api {

// Model code holds a dispatcher without naming the platform layer: addEventListener,
// removeEventListener(s), hasEventListener, dispatchEvent and dispatchEventWith(type, bubbles, data)
// are the platform dispatcher's own, so implementers simply derive from it.
using IEventDispatcher = platform::events::EventDispatcher;

}  // namespace core::common::api
