#pragma once

#include <optional>
#include <string>

namespace platform::webanalytics {

// What a web-analytics tracker records: events and page views.
class ITracker {
public:
    virtual ~ITracker() = default;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::optional<std::string>& label, double value) = 0;
    virtual void trackPageview(const std::string& pageURL) = 0;
};

}  // namespace platform::webanalytics
