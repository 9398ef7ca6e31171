/*
 * Serializes messages and batches to JSON and gives each request its own HttpClient, so several
 * can run side by side. send() and sendBatch() refuse unusable input, then share sendMessage()
 * with the ping, which has no body and uses GET. _dict owns each client, keyed by its address,
 * from before the request starts until postSendAction() takes the entry out and reports the
 * outcome, first as an event and then to the callback.
 */
#include "trellan/analytics/sdk/impl/HttpEventSender.h"

#include "core/analytic/EventCorruptedException.h"
#include "platform/base/Trace.h"
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"

namespace trellan::analytics::sdk::impl {

using core::analytic::EventCorruptedException;
using model::EventMessageJson;

HttpEventSender::HttpEventSender(std::string baseAddress, int64_t requestTimeoutMs)
    : HttpEventSender(std::move(baseAddress), requestTimeoutMs, true)
{}

HttpEventSender::HttpEventSender(std::string baseAddress, int64_t requestTimeoutMs, bool traceMessages)
    : _baseAddress(std::move(baseAddress)), _requestTimeoutMs(requestTimeoutMs), _traceMessages(traceMessages)
{}

void HttpEventSender::assertSendable(const model::EventMessage& message)
{
    // Only a missing id or name is refused. The exception leaves before a client exists, so no
    // callback follows it.
    if (!message.eventId || !message.eventName) throw EventCorruptedException(EMPTY_MESSAGE);
}

void HttpEventSender::assertSendable(const model::EventMessageBatch& batch)
{
    if (batch.eventMessages.empty()) throw EventCorruptedException(EMPTY_BATCH);
}

void HttpEventSender::send(const model::EventMessage& message, Callback callback)
{
    assertSendable(message);
    sendMessage(EventMessageJson::write(message), REQUEST_TRACK_URI, std::move(callback));
}

void HttpEventSender::sendBatch(const model::EventMessageBatch& batch, Callback callback)
{
    assertSendable(batch);
    sendMessage(EventMessageJson::write(batch), REQUEST_BATCH_URI, std::move(callback));
}

void HttpEventSender::sendPing(Callback callback)
{
    sendMessage("", REQUEST_PING_URI, std::move(callback), "GET");
}

void HttpEventSender::sendMessage(const std::string& contentString, const std::string& requestUri, Callback callback,
                                  const std::string& requestMethod)
{
    if (_traceMessages && requestMethod == "POST")
        platform::base::traceLine("HttpEventSender => sendMessage ::" + contentString);
    auto client = std::make_unique<HttpClient>(_baseAddress + requestUri, _requestTimeoutMs);
    HttpClient* key = client.get();
    for (const auto* outcome : {&HttpClient::COMPLETE, &HttpClient::SERVER_DECLINE, &HttpClient::ERROR})
        client->addEventListener(*outcome,
                                 [this, key, outcome](platform::events::Event&) { postSendAction(key, *outcome); });
    // Stored before the request starts, so an outcome finds its entry. The key stays valid because
    // moving the unique_ptr does not move the client.
    _dict[key] = Request{std::move(client), std::move(callback)};
    key->send(contentString, requestMethod);
}

void HttpEventSender::postSendAction(HttpClient* client, const std::string& outcome)
{
    auto found = _dict.find(client);
    if (found == _dict.end()) return;
    // Kept until the callback returns: the client is still dispatching this outcome.
    Request request = std::move(found->second);
    // Erased before anyone is told, so requestsInFlight() no longer counts this request and the
    // callback can send again.
    _dict.erase(found);
    request.client->removeEventListeners();
    // The outcome refers to one of HttpClient's static strings, so it outlives the listener
    // removed above.
    dispatchEventWith(outcome);
    if (request.callback) request.callback(outcome);
}

}  // namespace trellan::analytics::sdk::impl
