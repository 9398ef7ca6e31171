#pragma once

#include "core/analytic/IDisposable.h"
#include "trellan/analytics/sdk/impl/background/ITimer.h"

#include <memory>

namespace platform::runtime {
class Scheduler;
class Timer;
}  // namespace platform::runtime

namespace trellan::analytics::sdk::impl::background {

// Calls its action every period, the next call one full period after the previous one returned.
// An error of the action is swallowed; the timer goes on.
class AnalyticsTimer : public ITimer, public core::analytic::IDisposable {
public:
    AnalyticsTimer();
    explicit AnalyticsTimer(platform::runtime::Scheduler& scheduler);
    ~AnalyticsTimer() override;

    void init(Action action, const core::analytic::TimeSpan& period) override;
    void dispose() override;

private:
    void internalAction(platform::events::Event& tick);

    platform::runtime::Scheduler& _scheduler;
    std::unique_ptr<platform::runtime::Timer> _timer;
    Action _action;
};

}  // namespace trellan::analytics::sdk::impl::background
