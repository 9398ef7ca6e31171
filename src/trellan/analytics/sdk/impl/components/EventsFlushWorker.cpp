/*
 * Calls the tracking manager's flushEvents from a timer callback that catches standard exceptions,
 * so that they end in the trace.
 */
#include "trellan/analytics/sdk/impl/components/EventsFlushWorker.h"

#include "platform/base/Trace.h"
#include "trellan/analytics/sdk/impl/TrackingManager.h"

namespace trellan::analytics::sdk::impl::components {

void EventsFlushWorker::initialize(std::shared_ptr<TrackingManager> manager)
{
    // Must precede init, since autoFlushEvents dereferences _track without a test.
    _track = std::move(manager);
    _interval.init([this](platform::events::Event&) { autoFlushEvents(); },
                   core::analytic::TimeSpan(_settings.flushTime()));
}

void EventsFlushWorker::autoFlushEvents()
{
    try {
        _track->flushEvents();
    } catch (const std::exception& e) {
        platform::base::traceLine(std::string("Events => autoFlushEvents :: ") + e.what());
    }
}

}  // namespace trellan::analytics::sdk::impl::components
