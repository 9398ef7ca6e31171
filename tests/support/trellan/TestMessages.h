/*
 * Makes event messages for queue tests and reads a queue back as plain names, so that a test can
 * compare its whole order with one list.
 */
#pragma once

#include "platform/crypto/Guid.h"
#include "trellan/analytics/sdk/impl/queue/IPersistentQueue.h"

#include <memory>
#include <string>
#include <vector>

namespace support::trellan {

// A well-formed message with a fresh GUID id.
inline std::shared_ptr<::trellan::analytics::sdk::impl::model::EventMessage> message(const std::string& name,
                                                                                     int64_t createTime = 0)
{
    auto made = std::make_shared<::trellan::analytics::sdk::impl::model::EventMessage>();
    made->eventName = name;
    made->eventId = platform::crypto::Guid::create();
    made->appId = "11111111-2222-4333-8444-555555555555";
    made->hostId = "66666666-7777-4888-9999-aaaaaaaaaaaa";
    made->SDK = "Device.Analytics.SDK v.1.4.14.0";
    // One argument feeds two places: with createTime 5 both the payload's EventNumber and
    // createTimeNumber are 5, while eventTime stays a fixed text.
    made->payload.set("EventNumber", createTime);
    made->eventTime = "2024-03-05T14:07:09+02:00";
    made->createTimeNumber = createTime;
    return made;
}

// The event names of a queue from head to tail.
inline std::vector<std::string> names(const ::trellan::analytics::sdk::impl::queue::IPersistentQueue& queue)
{
    std::vector<std::string> out;
    // A message without a name still adds an entry, so positions in the list match those in the
    // queue.
    for (int i = 0; i < queue.count(); ++i) out.push_back(queue.take(i)->eventName.value_or("<none>"));
    return out;
}

}  // namespace support::trellan
