/*
 * Interface that lets a worker be handed its source of ticks: init takes the callback and the
 * period, dispose is the counterpart for teardown.
 */
#pragma once

#include "core/analytic/TimeSpan.h"

#include <functional>

namespace platform::events {
class Event;
}  // namespace platform::events

namespace trellan::analytics::sdk::impl::background {

class ITimer {
public:
    using Action = std::function<void(platform::events::Event& tick)>;

    virtual ~ITimer() = default;
    virtual void init(Action action, const core::analytic::TimeSpan& period) = 0;
    virtual void dispose() = 0;
};

}  // namespace trellan::analytics::sdk::impl::background
