/*
 * Keeps a send's changes in two lists beside the wrapped queue until commit() applies them or
 * rollback() forgets them. dequeue() looks through the wrapped queue and skips what the handed-out
 * list already holds. Both lists are empty after either ending, so the object can then serve
 * another send.
 */
#include "trellan/analytics/sdk/impl/queue/TransactionalQueue.h"

#include <algorithm>

namespace trellan::analytics::sdk::impl::queue {

bool TransactionalQueue::handedOut(const MessagePtr& message) const
{
    return std::find(_dequeuedMessages.begin(), _dequeuedMessages.end(), message) != _dequeuedMessages.end();
}

MessagePtr TransactionalQueue::dequeue()
{
    const int total = _persistentQueue->count();
    // Handed-out messages still stand in the queue, so each scan starts again at 0: with A, B, C
    // stored and A handed out, index 0 is skipped and B is returned.
    for (int index = 0; index < total; ++index) {
        MessagePtr message = _persistentQueue->take(index);
        if (!handedOut(message)) {
            _dequeuedMessages.push_back(message);
            return message;
        }
    }
    return nullptr;
}

int TransactionalQueue::count() const
{
    // Three stored, one enqueued here and two handed out give 3 + 1 - 2 = 2. The enqueued one
    // counts at once, though dequeue() cannot find it before commit().
    return _persistentQueue->count() + static_cast<int>(_queuedMessages.size()) -
           static_cast<int>(_dequeuedMessages.size());
}

void TransactionalQueue::commit()
{
    flushEnqueueMessages();
    flushDequeueMessages();
}

void TransactionalQueue::rollback()
{
    _dequeuedMessages.clear();
    _queuedMessages.clear();
}

void TransactionalQueue::flushDequeueMessages()
{
    for (const auto& message : _dequeuedMessages) _persistentQueue->remove(message);
    _dequeuedMessages.clear();
}

void TransactionalQueue::flushEnqueueMessages()
{
    for (auto& message : _queuedMessages) _persistentQueue->enqueue(std::move(message));
    _queuedMessages.clear();
}

}  // namespace trellan::analytics::sdk::impl::queue
