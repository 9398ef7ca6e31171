/*
 * Stands in for a real sender by recording messages in memory and reporting success before the
 * call returns. Single and batched messages land in one list, which tests then search or read by
 * name.
 */
#pragma once

#include "trellan/analytics/sdk/api/IEventSender.h"

#include <string>
#include <vector>

namespace support::trellan {

// Takes every message as delivered and keeps it, in the order sent.
class KeepingSender : public ::trellan::analytics::sdk::api::IEventSender {
public:
    using EventMessage = ::trellan::analytics::sdk::impl::model::EventMessage;

    void send(const EventMessage& message, Callback callback) override
    {
        // Stored before the callback runs, so the callback already sees the message in the list.
        messages.push_back(message);
        if (callback) callback("complete");
    }
    void sendBatch(const ::trellan::analytics::sdk::impl::model::EventMessageBatch& batch, Callback callback) override
    {
        // A batch is flattened into single messages but still gets one callback.
        for (const auto& message : batch.eventMessages) messages.push_back(message);
        if (callback) callback("complete");
    }
    void sendPing(Callback callback) override
    {
        if (callback) callback("complete");
    }

    // The first message of that name, or null.
    const EventMessage* find(const std::string& name) const
    {
        // The result points into the vector, so a later send may invalidate it.
        for (const auto& message : messages)
            if (message.eventName == name) return &message;
        return nullptr;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        // A message without a name gives an empty string, which keeps positions matching messages.
        for (const auto& message : messages) out.push_back(message.eventName.value_or(""));
        return out;
    }

    std::vector<EventMessage> messages;
};

}  // namespace support::trellan
