#pragma once

#include "trellan/analytics/sdk/impl/HttpEventSender.h"
#include "trellan/sender/HttpClient.h"
#include "trellan/sender/IGATracker.h"

#include <cstdint>
#include <memory>
#include <string>

namespace trellan::sender {

// The game's sender, derived from its twin analytics::sdk::impl::HttpEventSender (the client's
// own): that one without the trace of every post, and with the web-analytics keys of a message
// ("gaEvent", "gaPageURL", "onlyGA") handed to the tracker when there is one. Without a tracker
// the keys are ignored and every message is posted. Either way every call ends in exactly one
// callback: "complete" at once for what only the tracker was to get.
class HttpEventSender : public analytics::sdk::impl::HttpEventSender {
public:
    static inline const std::string GA_EVENT = "gaEvent";
    static inline const std::string GA_PAGE_URL = "gaPageURL";
    static inline const std::string ONLY_GA = "onlyGA";

    explicit HttpEventSender(std::string baseAddress, std::shared_ptr<IGATracker> gaTracker = nullptr,
                             int64_t requestTimeoutMs = HttpClient::DEFAULT_REQUEST_TIMEOUT_MS);

    void send(const analytics::sdk::impl::model::EventMessage& message, Callback callback = {}) override;
    void sendBatch(const analytics::sdk::impl::model::EventMessageBatch& batch, Callback callback = {}) override;

private:
    // Hands the message's keys to the tracker; true when it is for the tracker only.
    bool forwardToTracker(const analytics::sdk::impl::model::EventMessage& message);
    void sendGAPageView(const std::string& gaPageURL);
    void sendGAEvent(const std::string& gaEventStr);

    std::shared_ptr<IGATracker> _gaTracker;
};

}  // namespace trellan::sender
