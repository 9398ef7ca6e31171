/*
 * Holds its messages in memory alone, so they last no longer than the queue's hold on them.
 * Callers of take() share the queued object, and changes to it show in the queue.
 */
#pragma once

#include "trellan/analytics/sdk/impl/queue/IPersistentQueue.h"

#include <deque>

namespace trellan::analytics::sdk::impl::queue {

// A plain first-in first-out list.
class MemoryQueue : public IPersistentQueue {
public:
    void enqueue(MessagePtr message) override;
    MessagePtr dequeue() override;
    MessagePtr take(int index) const override;
    void removeAt(int index) override;
    int count() const override { return static_cast<int>(_messageQueue.size()); }
    bool remove(const MessagePtr& message) override;

private:
    std::deque<MessagePtr> _messageQueue;
};

}  // namespace trellan::analytics::sdk::impl::queue
