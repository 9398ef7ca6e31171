#pragma once

#include "trellan/analytics/sdk/impl/model/EventMessage.h"

#include <memory>

namespace trellan::analytics::sdk::impl::queue {

using MessagePtr = std::shared_ptr<model::EventMessage>;

// A queue of messages; positions count from 0 at the head. A message is one object for its whole
// stay, so a transaction can name exactly the messages it handed out.
class IPersistentQueue {
public:
    virtual ~IPersistentQueue() = default;

    virtual void enqueue(MessagePtr message) = 0;
    virtual MessagePtr dequeue() = 0;              // the head, removed; null when empty
    virtual MessagePtr take(int index) const = 0;  // std::out_of_range outside the queue
    virtual void removeAt(int index) = 0;          // std::out_of_range outside the queue
    virtual int count() const = 0;
    // Takes this very message out as dequeue() would (a stored one loses its file); false when
    // the queue does not hold it.
    virtual bool remove(const MessagePtr& message) = 0;
};

}  // namespace trellan::analytics::sdk::impl::queue
