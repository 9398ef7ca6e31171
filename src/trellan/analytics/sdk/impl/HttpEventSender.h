#pragma once

#include "trellan/analytics/sdk/api/IEventSender.h"
#include "trellan/analytics/sdk/impl/HttpClient.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace trellan::analytics::sdk::impl {

// The client's own sender; its twin trellan::sender::HttpEventSender is the game's, derived from
// it. Every message and batch is posted as JSON to the base address (ending in "/") followed by
// its path, and each post is traced. Each request's HttpClient is owned here until its one
// outcome has been passed to the callback, then released.
class HttpEventSender : public api::IEventSender {
public:
    static inline const std::string REQUEST_TRACK_URI = "api/event/track";
    static inline const std::string REQUEST_BATCH_URI = "api/event/batch";
    static inline const std::string REQUEST_PING_URI = "api/event/ping";
    static inline const std::string EMPTY_MESSAGE = "EventMessage must be not empty.";
    static inline const std::string EMPTY_BATCH = "EventMessageBatch must be not empty.";

    explicit HttpEventSender(std::string baseAddress,
                             int64_t requestTimeoutMs = HttpClient::DEFAULT_REQUEST_TIMEOUT_MS);

    const std::string& baseAddress() const { return _baseAddress; }
    std::size_t requestsInFlight() const { return _dict.size(); }

    void send(const model::EventMessage& message, Callback callback = {}) override;
    void sendBatch(const model::EventMessageBatch& batch, Callback callback = {}) override;
    void sendPing(Callback callback = {}) override;

protected:
    HttpEventSender(std::string baseAddress, int64_t requestTimeoutMs, bool traceMessages);

    // The refusals shared by every sender: EventCorruptedException before any request.
    static void assertSendable(const model::EventMessage& message);
    static void assertSendable(const model::EventMessageBatch& batch);
    void sendMessage(const std::string& contentString, const std::string& requestUri, Callback callback,
                     const std::string& requestMethod = "POST");

private:
    struct Request {
        std::unique_ptr<HttpClient> client;
        Callback callback;
    };

    void postSendAction(HttpClient* client, const std::string& outcome);

    std::string _baseAddress;
    int64_t _requestTimeoutMs;
    bool _traceMessages;
    std::map<HttpClient*, Request> _dict;
};

}  // namespace trellan::analytics::sdk::impl
