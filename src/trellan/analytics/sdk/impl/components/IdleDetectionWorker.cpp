/*
 * Measures on each timer tick how long ago the manager's last event was and sends an idle event
 * once the timeout is exceeded.
 */
#include "trellan/analytics/sdk/impl/components/IdleDetectionWorker.h"

#include "platform/runtime/Clock.h"
#include "trellan/analytics/sdk/impl/TrackingManager.h"

namespace trellan::analytics::sdk::impl::components {

IdleDetectionWorker::IdleDetectionWorker(double idleTimeout, std::shared_ptr<background::ITimer> timer,
                                         const platform::runtime::Clock& clock)
    : _idleTimeout(idleTimeout), _timer(std::move(timer)), _clock(clock)
{}

IdleDetectionWorker::~IdleDetectionWorker()
{
    dispose();
}

void IdleDetectionWorker::initialize(std::shared_ptr<TrackingManager> manager)
{
    _trackingManager = std::move(manager);
    if (static_cast<double>(_idleTimeout.totalMilliseconds()) == _noNeedToWork || !_timer) return;
    _timer->init([this](platform::events::Event&) { beat(); }, _checkingTimeout);
}

void IdleDetectionWorker::beat()
{
    if (!_trackingManager) return;
    // The bound itself is not idle yet: with a timeout of 60000 ms, a gap of 60000 returns here
    // and 60001 goes on to send.
    if (_clock.now() - _trackingManager->lastEventTime() <= _idleTimeout.totalMilliseconds()) return;
    model::Payload payload;
    payload.set(IDLE_TIMEOUT, _idleTimeout.totalSeconds());
    _trackingManager->customEvent(IDLE, true, payload);
}

void IdleDetectionWorker::dispose()
{
    if (_timer) _timer->dispose();
    // Dropping both pointers makes dispose repeatable, which matters because the destructor calls
    // it again; a beat that came later would return at its null test.
    _timer.reset();
    _trackingManager.reset();
}

}  // namespace trellan::analytics::sdk::impl::components
