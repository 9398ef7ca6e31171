/*
 * Serves two queues as one by mapping each position to the queue that holds it. The mapping is
 * worked out anew from the current counts on each call.
 */
#include "trellan/analytics/sdk/impl/queue/MixedQueue.h"

#include "trellan/analytics/sdk/impl/queue/QueueRange.h"

namespace trellan::analytics::sdk::impl::queue {

MessagePtr MixedQueue::dequeue()
{
    if (_persistentMessages->count() > 0) return _persistentMessages->dequeue();
    return _notImportantMessages->dequeue();
}

MessagePtr MixedQueue::take(int index) const
{
    QueueRange::check(index, count());
    const int important = _persistentMessages->count();
    // With 3 important messages and 2 others, index 2 is the last important one and index 4
    // becomes position 1 of the second queue.
    return index < important ? _persistentMessages->take(index) : _notImportantMessages->take(index - important);
}

void MixedQueue::removeAt(int index)
{
    QueueRange::check(index, count());
    const int important = _persistentMessages->count();
    if (index < important)
        _persistentMessages->removeAt(index);
    else
        _notImportantMessages->removeAt(index - important);
}

bool MixedQueue::remove(const MessagePtr& message)
{
    // The second queue is asked only when the first does not hold the message.
    return _persistentMessages->remove(message) || _notImportantMessages->remove(message);
}

}  // namespace trellan::analytics::sdk::impl::queue
