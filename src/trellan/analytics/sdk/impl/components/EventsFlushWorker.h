#pragma once

#include "core/analytic/IDisposable.h"
#include "core/analytic/Settings.h"
#include "trellan/analytics/sdk/impl/background/AnalyticsTimer.h"
#include "trellan/analytics/sdk/impl/components/IComponent.h"

namespace trellan::analytics::sdk::impl::components {

// Starts a delivery cycle every flushTime ms, one full period after the previous flush returned.
// A flush that throws is traced; the timer goes on.
class EventsFlushWorker : public IComponent, public core::analytic::IDisposable {
public:
    explicit EventsFlushWorker(core::analytic::Settings settings) : _settings(std::move(settings)) {}

    void initialize(std::shared_ptr<TrackingManager> manager) override;
    void dispose() override { _interval.dispose(); }

private:
    void autoFlushEvents();

    std::shared_ptr<TrackingManager> _track;
    core::analytic::Settings _settings;
    background::AnalyticsTimer _interval;
};

}  // namespace trellan::analytics::sdk::impl::components
