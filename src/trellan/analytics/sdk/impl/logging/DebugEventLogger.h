#pragma once

#include "trellan/analytics/sdk/api/IEventSender.h"
#include "trellan/analytics/sdk/impl/filesystem/IFileSystem.h"

#include <memory>
#include <string>

namespace trellan::analytics::sdk::impl::logging {

// Wraps a sender and appends every message it accepted, serialised, to the file fileName of the
// client's file store ("log" gives "log.txt"); a batch's messages in batch order. What the sender
// refuses by throwing is not logged; the check is only passed on.
class DebugEventLogger : public api::IEventSender {
public:
    DebugEventLogger(std::shared_ptr<filesystem::IFileSystem> fileSystem, std::string fileName,
                     std::shared_ptr<api::IEventSender> eventSender);

    void send(const model::EventMessage& message, Callback callback = {}) override;
    void sendBatch(const model::EventMessageBatch& batch, Callback callback = {}) override;
    void sendPing(Callback callback = {}) override;

private:
    void saveMessage(const model::EventMessage& message);

    std::shared_ptr<api::IEventSender> _eventSender;
    std::shared_ptr<filesystem::IFileSystem> _fileSystem;
    std::string _fileName;
};

}  // namespace trellan::analytics::sdk::impl::logging
