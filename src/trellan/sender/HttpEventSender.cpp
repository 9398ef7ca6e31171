/*
 * Splits outgoing messages between the web-analytics tracker and the HTTP post. Both send() and
 * sendBatch() check their input first, then let forwardToTracker() hand over the tracker's keys
 * and say whether the post is still needed. What remains is written as JSON and goes to the base
 * class's sendMessage() with the callback; when nothing remains, the callback is called here
 * instead.
 */
#include "trellan/sender/HttpEventSender.h"

#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <limits>

namespace trellan::sender {

using analytics::sdk::impl::model::EventMessage;
using analytics::sdk::impl::model::EventMessageBatch;
using analytics::sdk::impl::model::EventMessageJson;

namespace {
// Gives null both for a key that is absent and for one whose value is not text.
const std::string* textValue(const EventMessage& message, const std::string& key)
{
    const auto* value = message.payload.find(key);
    return value ? std::get_if<std::string>(value) : nullptr;
}
}  // namespace

HttpEventSender::HttpEventSender(std::string baseAddress, std::shared_ptr<IGATracker> gaTracker,
                                 int64_t requestTimeoutMs)
    : analytics::sdk::impl::HttpEventSender(std::move(baseAddress), requestTimeoutMs, false),
      _gaTracker(std::move(gaTracker))
{}

void HttpEventSender::send(const EventMessage& message, Callback callback)
{
    assertSendable(message);
    if (forwardToTracker(message)) {
        if (callback) callback(HttpClient::COMPLETE);
        return;
    }
    sendMessage(EventMessageJson::write(message), REQUEST_TRACK_URI, std::move(callback));
}

void HttpEventSender::sendBatch(const EventMessageBatch& batch, Callback callback)
{
    assertSendable(batch);
    // The caller's batch is const, so messages are taken out of a copy.
    EventMessageBatch posted = batch;
    auto& messages = posted.eventMessages;
    // Runs from the back so that an erase moves only messages already visited. With A, B, C and B
    // for the tracker only, indexes 2, 1, 0 are visited, B is erased and A and C are posted. The
    // tracker therefore gets the last message's keys first.
    for (auto index = messages.size(); index-- > 0;)
        if (forwardToTracker(messages[index])) messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(index));
    if (posted.eventMessages.empty()) {
        if (callback) callback(HttpClient::COMPLETE);
        return;
    }
    sendMessage(EventMessageJson::write(posted), REQUEST_BATCH_URI, std::move(callback));
}

bool HttpEventSender::forwardToTracker(const EventMessage& message)
{
    if (!_gaTracker) return false;
    if (const auto* gaEvent = textValue(message, GA_EVENT)) sendGAEvent(*gaEvent);
    if (const auto* gaPageURL = textValue(message, GA_PAGE_URL)) sendGAPageView(*gaPageURL);
    const auto* onlyGA = message.payload.find(ONLY_GA);
    // Only a boolean true counts; the text "true" does not. The answer does not depend on whether
    // an event or page view was handed over.
    return onlyGA && std::holds_alternative<bool>(*onlyGA) && std::get<bool>(*onlyGA);
}

void HttpEventSender::sendGAPageView(const std::string& gaPageURL)
{
    _gaTracker->trackPageview(gaPageURL);
}

// A gaEvent that is not the JSON of an event is not the tracker's: it is skipped.
void HttpEventSender::sendGAEvent(const std::string& gaEventStr)
{
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const auto json = nlohmann::json::parse(gaEventStr, nullptr, false);
    // Each contains() must come before its [], because looking up a missing key in a const object
    // is undefined.
    if (!json.is_object() || !json.contains("category") || !json["category"].is_string() || !json.contains("action") ||
        !json["action"].is_string())
        return;
    std::optional<std::string> label;
    if (json.contains("label") && json["label"].is_string()) label = json["label"].get<std::string>();
    // NaN tells the tracker that the event carried no numeric value.
    double value = std::numeric_limits<double>::quiet_NaN();
    if (json.contains("value") && json["value"].is_number()) value = json["value"].get<double>();
    _gaTracker->trackEvent(json["category"].get<std::string>(), json["action"].get<std::string>(), label, value);
}

}  // namespace trellan::sender
