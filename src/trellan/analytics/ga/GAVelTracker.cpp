/*
 * Sends web-analytics events and page views through a tracker that may be built later than the
 * first call. tracker() picks the real tracker once it exists and the recording placeholder before
 * that, so callers needn't care which it is. Page views also watch the shared hit request until it
 * ends.
 */
#include "trellan/analytics/ga/GAVelTracker.h"

namespace trellan::analytics::ga {

using platform::webanalytics::HitRequest;

namespace {

// The position of a name here is also its slot in _hitListeners, so both arrays must keep the same
// length.
const std::array<std::string, 3> HIT_ENDS = {HitRequest::COMPLETE, HitRequest::IO_ERROR, HitRequest::SECURITY_ERROR};

}  // namespace

GAVelTracker::GAVelTracker(std::string domain, std::string account, std::string mode)
    : _domain(std::move(domain)), _account(std::move(account)), _mode(std::move(mode))
{
    // With autobuild on, READY is sent inside the constructor, before a listener can be added.
    // Such users check isReady() instead.
    if (autobuild) build();
}

GAVelTracker::~GAVelTracker()
{
    listenToHit(false);
}

platform::webanalytics::ITracker& GAVelTracker::tracker()
{
    if (_tracker) return *_tracker;
    return _placeholder;
}

void GAVelTracker::build()
{
    if (isReady()) return;
    // The tracker is given _hitRequest, which is declared before _tracker and therefore destroyed
    // after it.
    _tracker = std::make_unique<platform::webanalytics::DirectTracker>(_account, _domain, _hitRequest);
    // Replays before READY goes out, so earlier calls reach the real tracker ahead of those a
    // READY listener makes.
    _placeholder.replayOn(*_tracker);
    dispatchEventWith(READY);
}

void GAVelTracker::trackEvent(const std::string& category, const std::string& action,
                              const std::optional<std::string>& label, double value)
{
    tracker().trackEvent(category, action, label, value);
}

void GAVelTracker::trackPageview(const std::string& pageURL)
{
    // Listens before sending, so an end notice that comes during the call is heard.
    listenToHit(true);
    tracker().trackPageview(pageURL);
}

void GAVelTracker::listenToHit(bool on)
{
    auto& events = _hitRequest.events();
    for (std::size_t i = 0; i < HIT_ENDS.size(); ++i) {
        // Zero marks an empty slot. Dropping the old listener first keeps one per notice when a
        // second page view starts before the first has ended.
        if (_hitListeners[i] != 0) {
            events.removeEventListener(HIT_ENDS[i], _hitListeners[i]);
            _hitListeners[i] = 0;
        }
        if (on)
            _hitListeners[i] =
                events.addEventListener(HIT_ENDS[i], [this](platform::events::Event&) { listenToHit(false); });
    }
}

}  // namespace trellan::analytics::ga
