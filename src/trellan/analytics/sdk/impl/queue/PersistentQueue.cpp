/*
 * Keeps a deque of messages in step with one file per message. The constructor fills the deque
 * from the file store, enqueue writes the file before adding the message, and dequeue and remove
 * take the message out before deleting its file. Both sides derive the file name from the eventId.
 */
#include "trellan/analytics/sdk/impl/queue/PersistentQueue.h"

#include "platform/base/Trace.h"
#include "trellan/analytics/sdk/impl/filesystem/DeviceFileSystem.h"
#include "trellan/analytics/sdk/impl/queue/QueueRange.h"
#include "trellan/analytics/sdk/utils/GuidText.h"

#include <algorithm>

namespace trellan::analytics::sdk::impl::queue {

using model::EventMessage;

namespace {

// Tests for presence before reading the text, as eventId may be none.
bool namesAFile(const EventMessage& message)
{
    return message.eventId && utils::GuidText::isValid(*message.eventId);
}

}  // namespace

PersistentQueue::PersistentQueue(std::shared_ptr<filesystem::IFileSystem> fileSystem)
    : _fileSystem(std::move(fileSystem))
{
    std::vector<EventMessage> loaded;
    try {
        // If this throws, loaded stays empty and the queue starts without messages instead of
        // failing to build.
        loaded = _fileSystem->loadStorage();
    } catch (const std::exception& e) {
        platform::base::traceLine(std::string("PersistentQueue => initialization error:: ") + e.what());
    }
    // Files load in no defined order. The stable sort leaves messages of the same millisecond in
    // the order they were loaded.
    std::stable_sort(loaded.begin(), loaded.end(), [](const EventMessage& a, const EventMessage& b) {
        return EventMessage::compareByCreateTime(a, b) < 0;
    });
    for (auto& message : loaded) _messageQueue.push_back(std::make_shared<EventMessage>(std::move(message)));
}

void PersistentQueue::enqueue(MessagePtr message)
{
    // The message must not be null. A failed save is not thrown by the file store, so the message
    // is queued either way; it is moved only after its last use here.
    if (namesAFile(*message))
        _fileSystem->saveData(*message->eventId, filesystem::DeviceFileSystem::storedEvent(*message));
    else
        platform::base::traceLine("PersistentQueue => enqueue:: not stored, the eventId is no GUID");
    _messageQueue.push_back(std::move(message));
}

MessagePtr PersistentQueue::take(int index) const
{
    QueueRange::check(index, count());
    return _messageQueue[static_cast<std::size_t>(index)];
}

void PersistentQueue::removeAt(int index)
{
    QueueRange::check(index, count());
    _messageQueue.erase(_messageQueue.begin() + index);
}

MessagePtr PersistentQueue::dequeue()
{
    if (_messageQueue.empty()) return nullptr;
    MessagePtr head = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    deleteFile(*head);
    return head;
}

bool PersistentQueue::remove(const MessagePtr& message)
{
    const auto found = std::find(_messageQueue.begin(), _messageQueue.end(), message);
    // A message not held here returns before any file is touched.
    if (found == _messageQueue.end()) return false;
    _messageQueue.erase(found);
    deleteFile(*message);
    return true;
}

// The eventId must not change while a message is queued, or its original file would stay behind
// and load again at the next start.
void PersistentQueue::deleteFile(const EventMessage& message)
{
    // Never clearData() without a name: that would empty the whole folder.
    if (namesAFile(message)) _fileSystem->clearData(*message.eventId);
}

}  // namespace trellan::analytics::sdk::impl::queue
