#pragma once

#include "platform/webanalytics/ITracker.h"

#include <functional>
#include <vector>

namespace platform::webanalytics {

// Stands in until the real tracker is built: it records the calls, to be replayed on that one.
class PlaceholderTracker : public ITracker {
public:
    void trackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                    double value) override
    {
        _calls.push_back([=](ITracker& tracker) { tracker.trackEvent(category, action, label, value); });
    }
    void trackPageview(const std::string& pageURL) override
    {
        _calls.push_back([=](ITracker& tracker) { tracker.trackPageview(pageURL); });
    }

    std::size_t callCount() const { return _calls.size(); }
    // Makes every recorded call on the tracker, in order, and forgets them.
    void replayOn(ITracker& tracker)
    {
        for (const auto& call : _calls) call(tracker);
        _calls.clear();
    }

private:
    std::vector<std::function<void(ITracker&)>> _calls;
};

}  // namespace platform::webanalytics
