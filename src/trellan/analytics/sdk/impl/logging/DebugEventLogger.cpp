/*
 * Hands each call to the wrapped sender first and then, for messages, appends them to the log file
 * in the form that stored events have. Pings leave no entry.
 */
#include "trellan/analytics/sdk/impl/logging/DebugEventLogger.h"

#include "trellan/analytics/sdk/impl/filesystem/DeviceFileSystem.h"

namespace trellan::analytics::sdk::impl::logging {

DebugEventLogger::DebugEventLogger(std::shared_ptr<filesystem::IFileSystem> fileSystem, std::string fileName,
                                   std::shared_ptr<api::IEventSender> eventSender)
    : _eventSender(std::move(eventSender)), _fileSystem(std::move(fileSystem)), _fileName(std::move(fileName))
{}

void DebugEventLogger::send(const model::EventMessage& message, Callback callback)
{
    // The order matters: an exception from the sender leaves before saveMessage runs. The entry is
    // written once send returns, without waiting on the callback's outcome.
    _eventSender->send(message, std::move(callback));
    saveMessage(message);
}

void DebugEventLogger::sendBatch(const model::EventMessageBatch& batch, Callback callback)
{
    _eventSender->sendBatch(batch, std::move(callback));
    for (const auto& message : batch.eventMessages) saveMessage(message);
}

void DebugEventLogger::sendPing(Callback callback)
{
    _eventSender->sendPing(std::move(callback));
}

void DebugEventLogger::saveMessage(const model::EventMessage& message)
{
    _fileSystem->addData(_fileName, filesystem::DeviceFileSystem::storedEvent(message));
}

}  // namespace trellan::analytics::sdk::impl::logging
