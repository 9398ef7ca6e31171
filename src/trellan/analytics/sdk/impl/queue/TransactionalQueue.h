#pragma once

#include "trellan/analytics/sdk/impl/queue/IPersistentQueue.h"

#include <memory>
#include <vector>

namespace trellan::analytics::sdk::impl::queue {

// One send's view of a queue: dequeue() hands messages out without removing them; commit()
// removes exactly the messages handed out, wherever they stand by then, so a message that
// arrived meanwhile stays queued; rollback() removes nothing. Messages enqueued here join the
// queue at commit.
class TransactionalQueue : public IPersistentQueue {
public:
    explicit TransactionalQueue(std::shared_ptr<IPersistentQueue> persistentQueue)
        : _persistentQueue(std::move(persistentQueue))
    {}

    void enqueue(MessagePtr message) override { _queuedMessages.push_back(std::move(message)); }
    MessagePtr take(int index) const override { return _persistentQueue->take(index); }
    void removeAt(int index) override { _persistentQueue->removeAt(index); }
    MessagePtr dequeue() override;  // null once every message has been handed out
    int count() const override;
    bool remove(const MessagePtr& message) override { return _persistentQueue->remove(message); }

    void commit();
    void rollback();

private:
    bool handedOut(const MessagePtr& message) const;
    void flushDequeueMessages();
    void flushEnqueueMessages();

    std::shared_ptr<IPersistentQueue> _persistentQueue;
    std::vector<MessagePtr> _dequeuedMessages;
    std::vector<MessagePtr> _queuedMessages;
};

}  // namespace trellan::analytics::sdk::impl::queue
