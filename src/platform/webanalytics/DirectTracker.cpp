/*
 * Turns each tracking call into a map of short parameter keys, starting from the fields common()
 * fills in, and passes it to the shared hit request.
 */
#include "platform/webanalytics/DirectTracker.h"

#include <cmath>
#include <sstream>

namespace platform::webanalytics {

HitRequest::Parameters DirectTracker::common(const std::string& type) const
{
    return {{"t", type}, {"tid", _account}, {"dh", _domain}};
}

void DirectTracker::trackEvent(const std::string& category, const std::string& action,
                               const std::optional<std::string>& label, double value)
{
    auto parameters = common("event");
    parameters["ec"] = category;
    parameters["ea"] = action;
    // Without a label the key is left out altogether, not sent empty.
    if (label) parameters["el"] = *label;
    // NaN or an infinity means the hit carries no "ev".
    if (std::isfinite(value)) {
        std::ostringstream text;
        // A stream drops trailing zeros, so 3.0 is written as "3".
        text << value;
        parameters["ev"] = text.str();
    }
    _hitRequest.send(parameters);
}

void DirectTracker::trackPageview(const std::string& pageURL)
{
    auto parameters = common("pageview");
    parameters["dp"] = pageURL;
    _hitRequest.send(parameters);
}

}  // namespace platform::webanalytics
