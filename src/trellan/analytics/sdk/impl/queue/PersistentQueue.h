#pragma once

#include "trellan/analytics/sdk/impl/filesystem/IFileSystem.h"
#include "trellan/analytics/sdk/impl/queue/IPersistentQueue.h"

#include <deque>
#include <memory>

namespace trellan::analytics::sdk::impl::queue {

// A queue whose messages also live in files named by their eventId, so that they outlast the
// run. Built, it holds what earlier runs stored and did not dequeue, oldest createTimeNumber
// first. Leaving through dequeue() (or remove) deletes exactly that message's file; removeAt
// leaves the file, so the message comes back at the next start. A message whose eventId is
// not GUID text names no file: it is kept for this run only.
class PersistentQueue : public IPersistentQueue {
public:
    explicit PersistentQueue(std::shared_ptr<filesystem::IFileSystem> fileSystem);

    void enqueue(MessagePtr message) override;
    MessagePtr take(int index) const override;
    void removeAt(int index) override;
    MessagePtr dequeue() override;
    int count() const override { return static_cast<int>(_messageQueue.size()); }
    bool remove(const MessagePtr& message) override;

private:
    void deleteFile(const model::EventMessage& message);

    std::shared_ptr<filesystem::IFileSystem> _fileSystem;
    std::deque<MessagePtr> _messageQueue;
};

}  // namespace trellan::analytics::sdk::impl::queue
