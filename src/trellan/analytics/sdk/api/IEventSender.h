#pragma once

#include "platform/events/EventDispatcher.h"
#include "trellan/analytics/sdk/impl/model/EventMessage.h"
#include "trellan/analytics/sdk/impl/model/EventMessageBatch.h"

#include <functional>
#include <string>

namespace trellan::analytics::sdk::api {

// Hands messages to the collection service. Each call starts one request and returns at once;
// the callback gets its one outcome later: "complete", "server_decline" or "error". send and
// sendBatch throw EventCorruptedException, before any request, for a message or batch that
// cannot be sent.
class IEventSender : public platform::events::EventDispatcher {
public:
    using Callback = std::function<void(const std::string& outcome)>;

    virtual void send(const impl::model::EventMessage& message, Callback callback = {}) = 0;
    virtual void sendBatch(const impl::model::EventMessageBatch& batch, Callback callback = {}) = 0;
    virtual void sendPing(Callback callback = {}) = 0;
};

}  // namespace trellan::analytics::sdk::api
