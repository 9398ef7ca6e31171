#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <functional>

namespace core::eventbus {

// One lightweight listener. A removed one stays in place, skipped, until the purge.
struct ListenerHolder {
    platform::events::ListenerKey key;
    std::function<void(platform::events::Event&)> callback;
    bool isRemoved = false;
};

}  // namespace core::eventbus
