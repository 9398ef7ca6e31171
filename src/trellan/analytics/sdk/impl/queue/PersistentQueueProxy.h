/*
 * Lets a wrapper change one queue operation and leave the rest to the queue behind it. Calls go
 * straight to the same method of the wrapped queue, with nothing stored or checked on the way. The
 * wrapped pointer must not be null, since it is dereferenced without a test.
 */
#pragma once

#include "trellan/analytics/sdk/impl/queue/IPersistentQueue.h"

#include <memory>

namespace trellan::analytics::sdk::impl::queue {

// Forwards everything to the queue it wraps; the base of the wrappers.
class PersistentQueueProxy : public IPersistentQueue {
public:
    explicit PersistentQueueProxy(std::shared_ptr<IPersistentQueue> persistentQueue)
        : _persistentQueue(std::move(persistentQueue))
    {}

    void enqueue(MessagePtr message) override { _persistentQueue->enqueue(std::move(message)); }
    MessagePtr take(int index) const override { return _persistentQueue->take(index); }
    void removeAt(int index) override { _persistentQueue->removeAt(index); }
    MessagePtr dequeue() override { return _persistentQueue->dequeue(); }
    int count() const override { return _persistentQueue->count(); }
    bool remove(const MessagePtr& message) override { return _persistentQueue->remove(message); }

protected:
    // Protected, so that a subclass can reach the wrapped queue directly.
    std::shared_ptr<IPersistentQueue> _persistentQueue;
};

}  // namespace trellan::analytics::sdk::impl::queue
