/*
 * Queues messages in a deque with the head at the front. Positions are checked before use, and
 * removal by message goes by object identity.
 */
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"

#include "trellan/analytics/sdk/impl/queue/QueueRange.h"

#include <algorithm>

namespace trellan::analytics::sdk::impl::queue {

void MemoryQueue::enqueue(MessagePtr message)
{
    _messageQueue.push_back(std::move(message));
}

MessagePtr MemoryQueue::dequeue()
{
    if (_messageQueue.empty()) return nullptr;
    MessagePtr head = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    return head;
}

MessagePtr MemoryQueue::take(int index) const
{
    // The check must precede the cast, which would turn -1 into a huge position that operator[]
    // does not catch.
    QueueRange::check(index, count());
    return _messageQueue[static_cast<std::size_t>(index)];
}

void MemoryQueue::removeAt(int index)
{
    QueueRange::check(index, count());
    _messageQueue.erase(_messageQueue.begin() + index);
}

bool MemoryQueue::remove(const MessagePtr& message)
{
    // Comparing shared pointers compares addresses, so an equal message held in another object is
    // not found.
    const auto found = std::find(_messageQueue.begin(), _messageQueue.end(), message);
    if (found == _messageQueue.end()) return false;
    _messageQueue.erase(found);
    return true;
}

}  // namespace trellan::analytics::sdk::impl::queue
