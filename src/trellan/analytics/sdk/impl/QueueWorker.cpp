/*
 * Delivers queued events in cycles started from outside through sendEvents(). A cycle first
 * retries the resend list, then opens a TransactionalQueue and sends one message or a batch; the
 * outcome arrives later, and sent() commits or rolls back. The wait flag spans that time, and the
 * caller must check isWaiting() before starting a cycle. While the environment is offline a cycle
 * does nothing, and a timed ping looks for the way back.
 */
#include "trellan/analytics/sdk/impl/QueueWorker.h"

#include "core/analytic/EventCorruptedException.h"
#include "platform/base/Trace.h"
#include "platform/runtime/Scheduler.h"
#include "trellan/analytics/sdk/impl/HttpClient.h"
#include "trellan/analytics/sdk/utils/DateUtils.h"

#include <stdexcept>

namespace trellan::analytics::sdk::impl {

using core::analytic::EventCorruptedException;
using platform::base::traceLine;
using queue::TransactionalQueue;

QueueWorker::QueueWorker(std::shared_ptr<queue::IPersistentQueue> queue, std::shared_ptr<api::IEventSender> sender,
                         std::shared_ptr<core::analytic::IEnvironment> environment, core::analytic::Settings settings,
                         unsigned sleepInterval, std::shared_ptr<const utils::WallClock> wallClock)
    : _persistentQueue(std::move(queue)),
      _eventSender(std::move(sender)),
      _environment(std::move(environment)),
      _settings(std::move(settings)),
      _wallClock(std::move(wallClock)),
      _sleepInterval(sleepInterval)
{}

QueueWorker::~QueueWorker()
{
    *_alive = false;
}

void QueueWorker::clearTimers()
{
    _checkConnection.reset();
    _checkDueAt.reset();
}

void QueueWorker::sleep()
{
    // Dropping the old timer first keeps a second sleep() from leaving two checks pending.
    clearTimers();
    _checkConnection = std::make_unique<platform::runtime::Timer>(_sleepInterval, 1);
    _checkConnection->addEventListener(platform::runtime::Timer::TIMER,
                                       [this](platform::events::Event&) { checkConnection(); });
    _checkConnection->start();
    // With the clock at 1000 and an interval of 5000, the check is due at 6000.
    _checkDueAt = platform::runtime::Scheduler::current().now() + _sleepInterval;
}

void QueueWorker::checkConnection()
{
    _checkDueAt.reset();
    // Set before the ping, because the catch below has to clear it again if the ping throws.
    _checkInFlight = true;
    try {
        _eventSender->sendPing([this, alive = _alive](const std::string& outcome) {
            if (!*alive) return;
            _checkInFlight = false;
            clearTimers();
            // Only a completed ping counts as being online; a decline starts another wait just
            // like an error.
            if (outcome == HttpClient::COMPLETE)
                _environment->setIsOffline(false);
            else
                goOffline();
        });
    } catch (const std::exception& e) {
        // A check that cannot even start is a failed one: the next goes out an interval later.
        _checkInFlight = false;
        traceLine(SEND_FAILED + e.what());
        goOffline();
    }
}

void QueueWorker::sendEvents()
{
    if (_environment->isOffline()) return;
    tryResendMessages();
    const int count = _persistentQueue->count();
    if (count == 0) return;
    // Raised before sending: a send that throws ends in failedToSend(), which lowers the flag
    // within this same call, and raising it afterwards would leave isWaiting() stuck at true.
    wait(true);
    if (count == 1)
        sendMessage();
    else
        sendBatch();
}

// Each resend starts here, side by side; one that fails on the way back in a way the service did
// not decide is kept for the next cycle the client is online in.
void QueueWorker::tryResendMessages()
{
    // Taken out whole before sending, because a failed outcome pushes back onto _messagesToResend,
    // which must not change while it is being walked. These messages are not stamped again, so
    // they keep the sentTime of their batch.
    const auto pending = std::move(_messagesToResend);
    _messagesToResend.clear();
    for (const auto& message : pending) {
        try {
            _eventSender->send(*message, [this, alive = _alive, message](const std::string& outcome) {
                if (!*alive) return;
                if (outcome == HttpClient::COMPLETE) {
                    goOnline();
                    return;
                }
                // Only a failure the service did not decide puts the message back; after a decline
                // it is not listed again.
                if (outcome == HttpClient::ERROR) {
                    _messagesToResend.push_back(message);
                    _environment->setIsOffline(true);
                }
                sleep();
                traceLine(RESEND_FAILED);
            });
        } catch (const EventCorruptedException&) {
            traceLine(CORRUPTED);
        } catch (const std::exception& e) {
            traceLine(SEND_FAILED + e.what());
        }
    }
}

void QueueWorker::sendMessage()
{
    // Shared with the callback, since the transaction must stay open until the outcome arrives,
    // after this method has returned.
    auto transaction = std::make_shared<TransactionalQueue>(_persistentQueue);
    try {
        const MessagePtr message = transaction->dequeue();
        // Thrown so that an empty result also ends in failedToSend(), which rolls back and lowers
        // the wait flag.
        if (!message) throw std::logic_error("the queue gave no message");
        stamp(*message, now());
        _eventSender->send(*message, [this, alive = _alive, transaction](const std::string& outcome) {
            if (*alive) sent(*transaction, outcome, [] { traceLine(MESSAGE_DECLINED); });
        });
    } catch (...) {
        failedToSend(*transaction);
    }
}

void QueueWorker::sendBatch()
{
    auto transaction = std::make_shared<TransactionalQueue>(_persistentQueue);
    try {
        const auto batch = std::make_shared<model::EventMessageBatch>(getMessagesBatch(*transaction));
        _eventSender->sendBatch(*batch, [this, alive = _alive, transaction, batch](const std::string& outcome) {
            if (!*alive) return;
            sent(*transaction, outcome, [this, &batch] {
                traceLine(BATCH_DECLINED);
                for (const auto& message : batch->eventMessages)
                    _messagesToResend.push_back(std::make_shared<model::EventMessage>(message));
            });
        });
    } catch (...) {
        failedToSend(*transaction);
    }
}

model::EventMessageBatch QueueWorker::getMessagesBatch(TransactionalQueue& transactionalQueue)
{
    model::EventMessageBatch batch;
    batch.sentTime = now();
    const auto limit = static_cast<std::size_t>(_settings.batchMessagesCount());
    // With a limit of 10 and 25 queued messages, three completed cycles carry 10, 10 and 5 if
    // nothing is added meanwhile. A null from the queue ends the batch early.
    while (batch.eventMessages.size() < limit) {
        const MessagePtr message = transactionalQueue.dequeue();
        if (!message) break;
        stamp(*message, *batch.sentTime);
        batch.eventMessages.push_back(*message);
    }
    return batch;
}

void QueueWorker::stamp(model::EventMessage& message, const std::string& sentTime) const
{
    // Overwrites the ids written at creation with the current ones; eventTime is left alone.
    message.hostId = _environment->hostId();
    message.appId = _environment->appId();
    message.sentTime = sentTime;
}

std::string QueueWorker::now() const
{
    return utils::DateUtils::getTimeUtc(_wallClock->now());
}

void QueueWorker::goOnline()
{
    _environment->setIsOffline(false);
    clearTimers();
}

void QueueWorker::goOffline()
{
    _environment->setIsOffline(true);
    sleep();
}

void QueueWorker::sent(TransactionalQueue& transaction, const std::string& outcome,
                       const std::function<void()>& declined)
{
    if (outcome == HttpClient::COMPLETE) {
        goOnline();
        transaction.commit();
    } else if (outcome == HttpClient::SERVER_DECLINE) {
        // Runs before the commit so that a batch's messages are on the resend list before they
        // leave the queue. The online state is not touched, so the next cycle can retry them.
        declined();
        transaction.commit();
    } else {
        goOffline();
        traceLine(NO_ACCESS);
        transaction.rollback();
    }
    wait(false);
}

// A damaged message is dropped, so it cannot stop everything behind it; anything else keeps the
// messages where they are.
void QueueWorker::failedToSend(TransactionalQueue& transaction)
{
    try {
        // Rethrows the exception the caller is handling, so that its type can be sorted here. This
        // method must therefore be called from inside a catch block.
        throw;
    } catch (const EventCorruptedException&) {
        traceLine(CORRUPTED);
        transaction.commit();
    } catch (const std::exception& e) {
        traceLine(SEND_FAILED + e.what());
        transaction.rollback();
    } catch (...) {
        traceLine(SEND_FAILED + "an unknown error");
        transaction.rollback();
    }
    wait(false);
}

}  // namespace trellan::analytics::sdk::impl
