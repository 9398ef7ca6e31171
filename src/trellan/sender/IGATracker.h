#pragma once

#include <optional>
#include <string>

namespace trellan::sender {

// What the game's sender asks of the web-analytics tracker: one event, one page view.
class IGATracker {
public:
    virtual ~IGATracker() = default;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::optional<std::string>& label, double value) = 0;
    virtual void trackPageview(const std::string& pageURL) = 0;
};

}  // namespace trellan::sender
