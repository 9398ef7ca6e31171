#pragma once

#include "trellan/analytics/sdk/impl/queue/IPersistentQueue.h"

#include <memory>

namespace trellan::analytics::sdk::impl::queue {

// The important and the not-important queue seen as one list, the important messages first.
// It holds nothing itself; enqueue goes to the not-important queue.
class MixedQueue : public IPersistentQueue {
public:
    MixedQueue(std::shared_ptr<IPersistentQueue> persistentMessages,
               std::shared_ptr<IPersistentQueue> notImportantMessages)
        : _persistentMessages(std::move(persistentMessages)), _notImportantMessages(std::move(notImportantMessages))
    {}

    void enqueue(MessagePtr message) override { _notImportantMessages->enqueue(std::move(message)); }
    MessagePtr dequeue() override;
    MessagePtr take(int index) const override;
    void removeAt(int index) override;
    int count() const override { return _persistentMessages->count() + _notImportantMessages->count(); }
    bool remove(const MessagePtr& message) override;

private:
    std::shared_ptr<IPersistentQueue> _persistentMessages;
    std::shared_ptr<IPersistentQueue> _notImportantMessages;
};

}  // namespace trellan::analytics::sdk::impl::queue
