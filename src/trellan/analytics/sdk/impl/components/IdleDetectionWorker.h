#pragma once

#include "core/analytic/IDisposable.h"
#include "core/analytic/TimeSpan.h"
#include "trellan/analytics/sdk/impl/background/ITimer.h"
#include "trellan/analytics/sdk/impl/components/IComponent.h"

namespace platform::runtime {
class Clock;
}  // namespace platform::runtime

namespace trellan::analytics::sdk::impl::components {

// Every 5 s, sends "Idle" (IdleTimeout: the timeout in seconds) when more than the timeout has
// passed on the runtime's monotonic clock since the manager's last event. A timeout of 0 turns it off.
class IdleDetectionWorker : public IComponent, public core::analytic::IDisposable {
public:
    static constexpr int64_t CHECKING_TIMEOUT = 5000;
    static inline const std::string IDLE = "Idle";
    static inline const std::string IDLE_TIMEOUT = "IdleTimeout";

    IdleDetectionWorker(double idleTimeout, std::shared_ptr<background::ITimer> timer,
                        const platform::runtime::Clock& clock);
    ~IdleDetectionWorker() override;

    void initialize(std::shared_ptr<TrackingManager> manager) override;
    void dispose() override;

private:
    void beat();

    static constexpr double _noNeedToWork = 0;
    core::analytic::TimeSpan _idleTimeout;
    std::shared_ptr<background::ITimer> _timer;
    std::shared_ptr<TrackingManager> _trackingManager;
    core::analytic::TimeSpan _checkingTimeout{CHECKING_TIMEOUT};
    const platform::runtime::Clock& _clock;
};

}  // namespace trellan::analytics::sdk::impl::components
