#pragma once

#include "core/analytic/IEnvironment.h"
#include "core/analytic/Settings.h"
#include "platform/runtime/Timer.h"
#include "trellan/analytics/sdk/api/IEventSender.h"
#include "trellan/analytics/sdk/impl/model/EventMessageBatch.h"
#include "trellan/analytics/sdk/impl/queue/IPersistentQueue.h"
#include "trellan/analytics/sdk/impl/queue/TransactionalQueue.h"
#include "trellan/analytics/sdk/utils/WallClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trellan::analytics::sdk::impl {

// Moves the combined queue's messages to the collection service: one message alone, two or
// more as a batch of at most batchMessagesCount, one such request at a time (isWaiting); the
// messages of a declined batch are each sent once more alone before anything else.
//
// A message leaves the client only when a request carrying it completes, when the service
// declines it alone (400, 403 or 500), or when it cannot be written at all; every other failure
// keeps it, queued or on the resend list, never both. A failure that leaves the client offline
// schedules a connection check on the runtime clock; while offline exactly one check is pending
// or in flight, and any "complete" cancels it.
class QueueWorker {
public:
    using MessagePtr = queue::MessagePtr;

    static inline const std::string NO_ACCESS =
        "No access to server. Check your internet connection or server is down.";
    static inline const std::string MESSAGE_DECLINED = "Server can't process a message, will remove it.";
    static inline const std::string BATCH_DECLINED =
        "Server can't process some messages from batch, will try send them.";
    static inline const std::string RESEND_FAILED = "Can't re-send message to the analytics server ";
    static inline const std::string CORRUPTED = "Can't send events because of event was corrupted";
    static inline const std::string SEND_FAILED = "Can't send events because of: ";

    QueueWorker(std::shared_ptr<queue::IPersistentQueue> queue, std::shared_ptr<api::IEventSender> sender,
                std::shared_ptr<core::analytic::IEnvironment> environment, core::analytic::Settings settings,
                unsigned sleepInterval, std::shared_ptr<const utils::WallClock> wallClock);
    ~QueueWorker();
    QueueWorker(const QueueWorker&) = delete;
    QueueWorker& operator=(const QueueWorker&) = delete;

    bool isWaiting() const { return _isWaiting; }
    const std::vector<MessagePtr>& messagesToResend() const { return _messagesToResend; }
    std::optional<int64_t> checkDueAt() const { return _checkDueAt; }  // on the runtime clock
    bool checkInFlight() const { return _checkInFlight; }

    void sendEvents();  // one delivery cycle

private:
    void clearTimers();
    void sleep();
    void checkConnection();
    void tryResendMessages();
    void sendMessage();
    void sendBatch();
    void wait(bool isWaiting) { _isWaiting = isWaiting; }
    model::EventMessageBatch getMessagesBatch(queue::TransactionalQueue& transactionalQueue);

    void stamp(model::EventMessage& message, const std::string& sentTime) const;
    std::string now() const;
    void goOnline();
    void goOffline();
    // The outcome of a single or batch request; declined runs before a decline's commit.
    void sent(queue::TransactionalQueue& transaction, const std::string& outcome,
              const std::function<void()>& declined);
    // A synchronous failure of a single or batch send ends its transaction here.
    void failedToSend(queue::TransactionalQueue& transaction);

    std::shared_ptr<queue::IPersistentQueue> _persistentQueue;
    std::shared_ptr<api::IEventSender> _eventSender;
    std::shared_ptr<core::analytic::IEnvironment> _environment;
    core::analytic::Settings _settings;
    std::shared_ptr<const utils::WallClock> _wallClock;
    std::unique_ptr<platform::runtime::Timer> _checkConnection;
    std::optional<int64_t> _checkDueAt;
    bool _checkInFlight = false;
    bool _isWaiting = false;
    unsigned _sleepInterval;
    std::vector<MessagePtr> _messagesToResend;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // outcomes after the worker is gone are dropped
};

}  // namespace trellan::analytics::sdk::impl
