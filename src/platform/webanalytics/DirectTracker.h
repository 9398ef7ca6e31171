/*
 * Declares a tracker that holds an account and a domain for its whole life and adds both to every
 * hit, so callers pass only what differs from one hit to the next.
 */
#pragma once

#include "platform/webanalytics/HitRequest.h"
#include "platform/webanalytics/ITracker.h"

#include <string>

namespace platform::webanalytics {

// The in-process tracker: each call becomes one hit handed to the hit request.
class DirectTracker : public ITracker {
public:
    DirectTracker(std::string account, std::string domain, HitRequest& hitRequest)
        : _account(std::move(account)), _domain(std::move(domain)), _hitRequest(hitRequest)
    {}

    void trackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                    double value) override;
    void trackPageview(const std::string& pageURL) override;

private:
    HitRequest::Parameters common(const std::string& type) const;

    std::string _account;
    std::string _domain;
    // Held by reference and not owned: the hit request must outlive this tracker.
    HitRequest& _hitRequest;
};

}  // namespace platform::webanalytics
