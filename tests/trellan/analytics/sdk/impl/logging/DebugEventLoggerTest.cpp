/*
 * Checks a logger that wraps an event sender: it passes each call on and appends the events it has
 * handed over to a log file. The test puts a recording sender behind it, sends a single message, a
 * batch, a ping and one message that the sender refuses, and then compares three records: the
 * sender's calls, the callbacks' outcomes and the lines of the file.
 */
#include "trellan/analytics/sdk/impl/logging/DebugEventLogger.h"

#include "core/analytic/EventCorruptedException.h"
#include "support/storage/TempFolder.h"
#include "trellan/analytics/sdk/impl/filesystem/DeviceFileSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using trellan::analytics::sdk::api::IEventSender;
using trellan::analytics::sdk::impl::filesystem::DeviceFileSystem;
using trellan::analytics::sdk::impl::logging::DebugEventLogger;
using trellan::analytics::sdk::impl::model::EventMessage;
using trellan::analytics::sdk::impl::model::EventMessageBatch;

// Answers every request "complete" at once; refuses a message without an id, as senders do.
struct AnsweringSender : IEventSender {
    std::vector<std::string> calls;
    void send(const EventMessage& message, Callback callback) override
    {
        // Thrown before the call is recorded and before the callback, so a refused message leaves
        // a trace in neither list. The check also protects the dereference of the optional id in
        // the next statement.
        if (!message.eventId) throw core::analytic::EventCorruptedException("EventMessage must be not empty.");
        calls.push_back("send " + *message.eventId);
        if (callback) callback("complete");
    }
    void sendBatch(const EventMessageBatch& batch, Callback callback) override
    {
        calls.push_back("batch of " + std::to_string(batch.eventMessages.size()));
        if (callback) callback("complete");
    }
    void sendPing(Callback callback) override
    {
        calls.push_back("ping");
        if (callback) callback("complete");
    }
};

// Everything but the id is fixed, so a message built a second time with the same id equals the
// first. The comparison with the log file depends on that.
EventMessage message(const std::string& id)
{
    EventMessage m;
    m.eventName = "PageView";
    m.eventId = id;
    m.SDK = "Device.Analytics.SDK v.1.4.14.0";
    m.eventTime = "2024-03-05T14:07:09+02:00";
    return m;
}

TEST(DebugEventLogger, AppendsWhatItHandsOnToTheLogFile)
{
    support::storage::TempFolder folder;
    // The folder name here and the name given to the logger lead to the file read back below,
    // AnalyticsEvents/log.txt.
    auto files = std::make_shared<DeviceFileSystem>(folder.path(), "AnalyticsEvents");
    auto sender = std::make_shared<AnsweringSender>();
    DebugEventLogger logger(files, "log", sender);
    std::vector<std::string> outcomes;
    auto record = [&](const std::string& outcome) { outcomes.push_back(outcome); };

    logger.send(message("00000000-0000-4000-8000-000000000001"), record);
    logger.sendBatch(EventMessageBatch{{message("00000000-0000-4000-8000-000000000002"),
                                        message("00000000-0000-4000-8000-000000000003")},
                                       "2024-03-05T14:07:10+02:00"},
                     record);
    logger.sendPing(record);
    EventMessage refused = message("");
    // An empty id is still an id; only an absent one makes the sender refuse the message.
    refused.eventId.reset();
    // The logger lets the sender's exception through to its caller.
    EXPECT_THROW(logger.send(refused, record), core::analytic::EventCorruptedException);

    EXPECT_EQ(sender->calls,
              (std::vector<std::string>{"send 00000000-0000-4000-8000-000000000001", "batch of 2", "ping"}));
    // One outcome for each call that succeeded, not for each message: the batch of two reports
    // once, and the refused message not at all.
    EXPECT_EQ(outcomes, std::vector<std::string>(3, "complete"));
    // Read while the logger still exists, so each call must have finished writing its lines by the
    // time it returns.
    std::ifstream log(folder.path() / "AnalyticsEvents" / "log.txt");
    std::vector<DeviceFileSystem::Json> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(DeviceFileSystem::Json::parse(line));
    // The batch adds one line for each of its messages, in their order. The ping and the refused
    // message add none, which leaves three lines for five attempts to send four messages and a
    // ping.
    EXPECT_EQ(lines, (std::vector<DeviceFileSystem::Json>{
                         DeviceFileSystem::storedEvent(message("00000000-0000-4000-8000-000000000001")),
                         DeviceFileSystem::storedEvent(message("00000000-0000-4000-8000-000000000002")),
                         DeviceFileSystem::storedEvent(message("00000000-0000-4000-8000-000000000003"))}));
}

}  // namespace
