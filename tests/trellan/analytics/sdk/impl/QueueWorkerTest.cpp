/*
 * Runs the queue worker against a local server and checks after each step where the messages are:
 * in a queue, on the resend list or gone. A flush takes one message or a batch from the mixed
 * queue to the sender, and the outcome decides whether they are removed, kept or moved to the
 * resend list. A failure sets the client offline until a connection check, timed on the manual
 * clock, succeeds. The matrix crosses the server behaviours with the kinds of request, and the
 * scenarios after it chain several requests.
 */
#include "trellan/analytics/sdk/impl/QueueWorker.h"

#include "core/analytic/Settings.h"
#include "support/base/TraceLines.h"
#include "support/trellan/DeliveryRig.h"
#include "support/trellan/FakeEnvironment.h"
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"
#include "trellan/analytics/sdk/impl/queue/LimitedQueue.h"
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"
#include "trellan/analytics/sdk/impl/queue/MixedQueue.h"
#include "trellan/analytics/sdk/utils/WallClock.h"
#include "trellan/sender/HttpEventSender.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using core::analytic::Settings;
using support::net::NetTestServer;
using support::trellan::DeliveryRig;
using support::trellan::FakeEnvironment;
using support::trellan::Outcome;
using support::trellan::Reach;
using support::trellan::ServerBehaviour;
using trellan::analytics::sdk::impl::HttpClient;
using trellan::analytics::sdk::impl::QueueWorker;
using trellan::analytics::sdk::impl::model::EventMessage;
using trellan::analytics::sdk::impl::queue::IPersistentQueue;
using trellan::analytics::sdk::impl::queue::LimitedQueue;
using trellan::analytics::sdk::impl::queue::MemoryQueue;
using trellan::analytics::sdk::impl::queue::MessagePtr;
using trellan::analytics::sdk::impl::queue::MixedQueue;
using Ids = std::vector<std::string>;
using Json = nlohmann::json;

// Milliseconds on the rig's manual clock, so tests pass the minute by advancing the clock and not
// by waiting.
constexpr unsigned CHECK_INTERVAL = 60000;
constexpr int64_t TIMEOUT = HttpClient::DEFAULT_REQUEST_TIMEOUT_MS;
const std::string TRACK = "/api/event/track";
const std::string BATCH = "/api/event/batch";
const std::string PING = "/api/event/ping";

// The game's client in front of the wire: both queues capped while offline, over memory.
struct Client {
    // Built from the inside out. The mixed queue reads the same two capped queues that enqueue
    // fills. Queues and worker share one environment, so when the worker sets it offline the caps
    // come into force.
    explicit Client(DeliveryRig& rig_, std::string baseAddress) : rig(rig_)
    {
        important = std::make_shared<LimitedQueue>(std::make_shared<MemoryQueue>(), environment, settings);
        notImportant = std::make_shared<LimitedQueue>(std::make_shared<MemoryQueue>(), environment, settings);
        mixed = std::make_shared<MixedQueue>(important, notImportant);
        sender = std::make_shared<trellan::sender::HttpEventSender>(std::move(baseAddress));
        worker = std::make_unique<QueueWorker>(mixed, sender, environment, settings, CHECK_INTERVAL, wallClock);
    }

    // Puts the message straight into one of the two inner queues; the worker sees it through the
    // mixed one. Ids count up from 1 and are padded with zeros, so sorting them as text gives the
    // order in which they were made. Several tests rely on that.
    std::string enqueue(bool isImportant = true)
    {
        auto message = std::make_shared<EventMessage>();
        // The prefix has 24 characters, the number fills 12 and the terminator takes one: 37 in
        // all.
        char id[40];
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", ++made);
        message->eventName = "PageView";
        message->eventId = id;
        message->SDK = "Device.Analytics.SDK v.1.4.14.0";
        message->payload.set("Step", static_cast<int64_t>(made));
        message->eventTime = "2024-03-05T14:07:09-00:00";
        message->createTimeNumber = wallClock->now();
        (isImportant ? important : notImportant)->enqueue(message);
        return *message->eventId;
    }
    Ids enqueueMany(int n)
    {
        Ids ids;
        for (int i = 0; i < n; ++i) ids.push_back(enqueue());
        return ids;
    }

    // The flush worker's tick: a cycle only while no single or batch request is in flight.
    void flush()
    {
        if (!worker->isWaiting()) worker->sendEvents();
    }
    // isWaiting covers only the single message or batch taken from the queue. Resends and checks
    // run without it, so the sender's own count has to be zero as well.
    bool idle() const { return !worker->isWaiting() && sender->requestsInFlight() == 0; }
    bool settle(const ServerBehaviour& behaviour, std::size_t requestsExpected)
    {
        return rig.settle(
            behaviour, [this] { return idle(); }, TIMEOUT, requestsExpected);
    }
    // Moves the runtime clock on, firing the due timers, and lets what they started end.
    void advance(int64_t ms)
    {
        // The clock moves in one jump, then one pass starts what is due and the pump sees it
        // through. A test that wants to look at a check in flight has to do these steps itself.
        rig.clock.advance(ms);
        rig.pass();
        rig.pumpUntil([this] { return idle() && !worker->checkInFlight(); });
    }

    Ids queued() const
    {
        Ids ids;
        for (int i = 0; i < mixed->count(); ++i) ids.push_back(mixed->take(i)->eventId.value_or("<none>"));
        return ids;
    }
    Ids resend() const
    {
        Ids ids;
        for (const auto& message : worker->messagesToResend()) ids.push_back(message->eventId.value_or("<none>"));
        return ids;
    }

    // Only referred to, so the rig must be built before the client and destroyed after it.
    DeliveryRig& rig;
    Settings settings = Settings::Default();
    std::shared_ptr<FakeEnvironment> environment = std::make_shared<FakeEnvironment>();
    std::shared_ptr<trellan::analytics::sdk::utils::FixedWallClock> wallClock =
        std::make_shared<trellan::analytics::sdk::utils::FixedWallClock>(1709640429900);
    std::shared_ptr<IPersistentQueue> important, notImportant, mixed;
    std::shared_ptr<trellan::sender::HttpEventSender> sender;
    std::unique_ptr<QueueWorker> worker;
    // Counts for both queues together, so no id occurs twice within one client.
    int made = 0;
};

// What the client holds after a step: the one assertion every scenario makes.
struct Holding {
    Ids queued;
    Ids resend;
    bool offline = false;
    std::optional<int64_t> checkDue;  // absolute, on the runtime clock
    bool sortResend = false;          // resends end in any order
};

// Compares the whole state at once, so a step that also changes something it should not touch is
// noticed. Call it only once the client is idle, since it expects that no queue request is being
// waited for. The expected value is a copy because its resends may be sorted in place.
void expectHolding(const Client& client, Holding expected)
{
    Ids resend = client.resend();
    if (expected.sortResend) {
        std::sort(resend.begin(), resend.end());
        std::sort(expected.resend.begin(), expected.resend.end());
    }
    EXPECT_EQ(client.queued(), expected.queued);
    EXPECT_EQ(resend, expected.resend);
    EXPECT_EQ(client.environment->isOffline(), expected.offline);
    EXPECT_FALSE(client.worker->isWaiting());
    EXPECT_EQ(client.worker->checkDueAt(), expected.checkDue);
    // Never in both places; offline always has its one check coming.
    for (const auto& id : client.queued())
        EXPECT_EQ(std::count(resend.begin(), resend.end(), id), 0) << id << " is queued and to be resent";
    if (client.environment->isOffline()) {
        EXPECT_TRUE(client.worker->checkDueAt() || client.worker->checkInFlight()) << "offline with no check";
    }
}

// Every request the service saw is well formed: one JSON content type, no Expect, a body that
// parses into messages of the expected ids, in order.
void expectRequest(const NetTestServer::Request& seen, const std::string& method, const std::string& path,
                   const Ids& ids)
{
    EXPECT_EQ(seen.method, method);
    EXPECT_EQ(seen.path, path);
    EXPECT_EQ(seen.headerCount("content-type"), 1);
    EXPECT_EQ(seen.header("content-type"), "application/json");
    EXPECT_EQ(seen.headerCount("expect"), 0);
    if (method == "GET") {
        EXPECT_EQ(seen.body, "");
        return;
    }
    // Parsing without exceptions gives a discarded value for a broken body, so the failure can
    // show the text that was received.
    const auto body = Json::parse(seen.body, nullptr, false);
    ASSERT_FALSE(body.is_discarded()) << seen.body;
    Ids sent;
    if (path == BATCH) {
        EXPECT_LE(body["eventMessages"].size(), 20u);
        for (const auto& message : body["eventMessages"]) {
            sent.push_back(message["eventId"]);
            // The messages of a batch carry the batch's own sent time, not times of their own.
            EXPECT_EQ(message["sentTime"], body["sentTime"]);
        }
    } else {
        sent.push_back(body["eventId"]);
    }
    EXPECT_EQ(sent, ids);
}

// With the other kinds of reach no request gets to the server, so the tests look into its log only
// when this holds.
bool reachesServer(const ServerBehaviour& behaviour)
{
    return behaviour.reach == Reach::SCRIPTED;
}

// COMPLETE and DECLINE both mean that the service answered. Any other outcome means no usable
// answer: the messages are kept and the client goes offline, whereas a decline of a message leaves
// it online.
bool fails(const ServerBehaviour& behaviour)
{
    return behaviour.outcome != Outcome::COMPLETE && behaviour.outcome != Outcome::DECLINE;
}

class QueueWorkerMatrix : public ::testing::TestWithParam<ServerBehaviour> {
protected:
    DeliveryRig rig;
    support::base::TraceLines traces;
};

TEST_P(QueueWorkerMatrix, ASingleMessage)
{
    const auto& behaviour = GetParam();
    Client client(rig, rig.baseFor(behaviour));
    // The path for one waiting message; two or more would go to the batch path.
    rig.arm(behaviour, TRACK);
    const auto id = client.enqueue();
    client.flush();
    EXPECT_TRUE(client.worker->isWaiting());
    ASSERT_TRUE(client.settle(behaviour, 1));

    if (fails(behaviour)) {
        // The values stand for queued, resend, offline and checkDue. The minute counts from the
        // failure and not from the sending, so the clock is read after settle.
        expectHolding(client, {{id}, {}, true, rig.clock.now() + CHECK_INTERVAL});
        EXPECT_TRUE(traces.contains(QueueWorker::NO_ACCESS));
    } else {
        // A single message that is declined is dropped and not resent. Apart from the trace, the
        // result is the same as after a success.
        expectHolding(client, {{}, {}, false, std::nullopt});
        EXPECT_EQ(traces.contains(QueueWorker::MESSAGE_DECLINED), behaviour.outcome == Outcome::DECLINE);
    }
    if (reachesServer(behaviour)) {
        ASSERT_EQ(rig.server.requestCount(), 1u);
        expectRequest(rig.server.requests()[0], "POST", TRACK, {id});
    }
}

TEST_P(QueueWorkerMatrix, ABatch)
{
    const auto& behaviour = GetParam();
    Client client(rig, rig.baseFor(behaviour));
    rig.arm(behaviour, BATCH);
    // Made first but expected last in the batch, so the test can tell the order of importance from
    // the order of arrival.
    const auto later = client.enqueue(false);
    const Ids first = client.enqueueMany(2);
    const Ids sent = {first[0], first[1], later};  // important first
    client.flush();
    ASSERT_TRUE(client.settle(behaviour, 1));

    // A failure leaves all three in their queues. A decline moves them to the resend list, where
    // each is tried alone, so one that the service will not take cannot hold back the others.
    if (fails(behaviour))
        expectHolding(client, {sent, {}, true, rig.clock.now() + CHECK_INTERVAL});
    else if (behaviour.outcome == Outcome::DECLINE)
        expectHolding(client, {{}, sent, false, std::nullopt});
    else
        expectHolding(client, {{}, {}, false, std::nullopt});
    EXPECT_EQ(traces.contains(QueueWorker::BATCH_DECLINED), behaviour.outcome == Outcome::DECLINE);
    if (reachesServer(behaviour)) {
        ASSERT_EQ(rig.server.requestCount(), 1u);
        expectRequest(rig.server.requests()[0], "POST", BATCH, sent);
    }
}

// The messages of a declined batch, sent again alone.
TEST_P(QueueWorkerMatrix, AResend)
{
    const auto& behaviour = GetParam();
    if (behaviour.reach == Reach::BAD_URL || behaviour.reach == Reach::TLS_UNTRUSTED)
        GTEST_SKIP() << "a batch to such an address is never declined, so nothing is resent";
    // Uses the server's plain address and not baseFor: the batch has to get through and be
    // declined before there is anything to resend.
    Client client(rig, rig.server.url("/"));
    rig.server.route(BATCH, {400, ""});
    const Ids ids = client.enqueueMany(2);
    client.flush();
    ASSERT_TRUE(rig.pumpUntil([&] { return client.idle(); }));
    ASSERT_EQ(client.resend(), ids);

    rig.arm(behaviour, TRACK);
    // The client already has its address, so a server that is down is played by the real one no
    // longer listening.
    if (behaviour.reach == Reach::DOWN) rig.server.setListening(false);
    client.flush();
    EXPECT_FALSE(client.worker->isWaiting()) << "resends are not waited for";
    // Three requests: the declined batch and one for each of its two messages.
    ASSERT_TRUE(client.settle(behaviour, 3));

    // Resends that fail go back on the list in the order in which they happen to end, hence the
    // sorted comparison. A declined resend is given up; the client stays online, but a check is
    // still scheduled.
    if (fails(behaviour))
        expectHolding(client, {{}, ids, true, rig.clock.now() + CHECK_INTERVAL, true});
    else if (behaviour.outcome == Outcome::DECLINE)
        expectHolding(client, {{}, {}, false, rig.clock.now() + CHECK_INTERVAL});
    else
        expectHolding(client, {{}, {}, false, std::nullopt});
    if (reachesServer(behaviour)) {
        auto requests = rig.server.requests();
        ASSERT_EQ(requests.size(), 3u);
        // The two resends can arrive in either order. Their bodies differ in the id and in Step,
        // both of which grow, so sorting by text restores the order of making. The batch stays in
        // front.
        std::sort(requests.begin() + 1, requests.end(), [](const auto& a, const auto& b) { return a.body < b.body; });
        expectRequest(requests[1], "POST", TRACK, {ids[0]});
        expectRequest(requests[2], "POST", TRACK, {ids[1]});
    }
}

// The connection check that follows a failed single message.
TEST_P(QueueWorkerMatrix, ACheck)
{
    const auto& behaviour = GetParam();
    Client client(rig, rig.baseFor(behaviour));
    // The first message must fail so that a check follows. Where the behaviour is only a script
    // for the ping, a closed connection makes it fail; otherwise the address does.
    if (reachesServer(behaviour)) rig.server.route(TRACK, NetTestServer::Reply::closing());
    const auto id = client.enqueue();
    client.flush();
    ASSERT_TRUE(rig.pumpUntil([&] { return client.idle(); }));
    ASSERT_TRUE(client.environment->isOffline());
    const auto requestsBefore = rig.server.requestCount();

    rig.arm(behaviour, PING);
    // Not client.advance, which would pump until the check had ended and leave nothing in flight
    // to look at.
    rig.clock.advance(CHECK_INTERVAL);
    rig.pass();
    EXPECT_TRUE(client.worker->checkInFlight());
    ASSERT_TRUE(rig.settle(
        behaviour, [&] { return !client.worker->checkInFlight(); }, TIMEOUT, requestsBefore + 1));

    // Here a decline counts as a failure: only COMPLETE brings the client back online. The message
    // stays queued in both cases, because a check sends nothing from the queues.
    if (behaviour.outcome == Outcome::COMPLETE)
        expectHolding(client, {{id}, {}, false, std::nullopt});
    else
        expectHolding(client, {{id}, {}, true, rig.clock.now() + CHECK_INTERVAL});
    if (reachesServer(behaviour)) {
        ASSERT_EQ(rig.server.requestCount(), 2u);
        expectRequest(rig.server.requests()[1], "GET", PING, {});
    }
}

INSTANTIATE_TEST_SUITE_P(ServerBehaviours, QueueWorkerMatrix, ::testing::ValuesIn(support::trellan::serverBehaviours()),
                         [](const auto& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so "a
                             // b-c" becomes "a_b_c". The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

class QueueWorkerTest : public ::testing::Test {
protected:
    DeliveryRig rig;
    support::base::TraceLines traces;
    Client client{rig, rig.server.url("/")};

    // The ids the service was sent, request by request from the from-th, up to the to-th.
    Ids seenIds(std::size_t from = 0, std::size_t to = SIZE_MAX) const
    {
        Ids ids;
        const auto requests = rig.server.requests();
        for (std::size_t i = from; i < std::min(to, requests.size()); ++i) {
            // The empty body of a ping parses to a discarded value that contains no key, so pings
            // add no ids.
            const auto body = Json::parse(requests[i].body, nullptr, false);
            if (body.contains("eventMessages"))
                for (const auto& message : body["eventMessages"]) ids.push_back(message["eventId"]);
            else if (body.contains("eventId"))
                ids.push_back(body["eventId"]);
        }
        return ids;
    }
    std::vector<std::string> seenPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : rig.server.requests()) paths.push_back(request.path);
        return paths;
    }
    // One whole cycle: when it succeeds, the resends it started have their outcomes too, not only
    // the request from the queue.
    void flushAndSettle()
    {
        client.flush();
        ASSERT_TRUE(rig.pumpUntil([&] { return client.idle(); }));
    }
};

// R1: down, checks on the minute, back up, then everything in order and in batches of 20.
TEST_F(QueueWorkerTest, DownThenUpDeliversEverythingInOrder)
{
    rig.server.setListening(false);
    Ids important = {client.enqueue()};
    const int64_t t0 = rig.clock.now();
    flushAndSettle();
    expectHolding(client, {important, {}, true, t0 + CHECK_INTERVAL});

    // The first failure was at t0, so 59 steps of a second end just short of the check. The
    // flushes in between must send nothing while offline.
    for (int second = 1; second < 60; ++second) {
        client.advance(1000);
        client.flush();
        EXPECT_EQ(client.sender->requestsInFlight(), 0u) << "offline: nothing is sent";
    }
    client.advance(1000);  // the check, refused too
    // The second check is counted from the first: that one ran at t0 + 60000 and failed, so the
    // next is due at t0 + 120000.
    expectHolding(client, {important, {}, true, t0 + 2 * CHECK_INTERVAL});

    Ids later;
    // Enqueued before the 42 important messages but expected behind them. With the first message
    // that makes 1 + 42 + 2 = 45.
    for (int i = 0; i < 2; ++i) later.push_back(client.enqueue(false));
    for (const auto& id : client.enqueueMany(42)) important.push_back(id);
    rig.server.setListening(true);
    for (const auto& path : {TRACK, BATCH, PING}) rig.server.route(path, {200, ""});
    // The check succeeds and ends the offline state, but the messages wait for the next flush; all
    // 45 are still queued afterwards.
    client.advance(CHECK_INTERVAL);
    Ids all = important;
    all.insert(all.end(), later.begin(), later.end());
    expectHolding(client, {all, {}, false, std::nullopt});

    // Each cycle sends one batch of at most 20, so 45 messages take three: 20, 20 and 5.
    for (int cycle = 0; cycle < 3; ++cycle) {
        client.advance(1000);
        flushAndSettle();
    }
    EXPECT_EQ(seenPaths(), (std::vector<std::string>{PING, BATCH, BATCH, BATCH}));
    const auto requests = rig.server.requests();
    EXPECT_EQ(Json::parse(requests[1].body)["eventMessages"].size(), 20u);
    EXPECT_EQ(Json::parse(requests[2].body)["eventMessages"].size(), 20u);
    EXPECT_EQ(Json::parse(requests[3].body)["eventMessages"].size(), 5u);
    EXPECT_EQ(seenIds(), all);
    expectHolding(client, {{}, {}, false, std::nullopt});

    client.enqueue();
    flushAndSettle();
    EXPECT_EQ(seenPaths().back(), TRACK) << "one message goes alone";
}

// R2: while offline each queue takes up to 100 and drops the rest; online there is no cap.
TEST_F(QueueWorkerTest, OfflineEachQueueIsCappedAtItsOwnHundred)
{
    client.environment->setIsOffline(true);
    // The last five of the 105 are dropped as they arrive. The full queue takes no room from the
    // other one, which still accepts its three.
    client.enqueueMany(105);
    for (int i = 0; i < 3; ++i) client.enqueue(false);
    EXPECT_EQ(client.important->count(), 100);
    EXPECT_EQ(client.notImportant->count(), 3);
    client.environment->setIsOffline(false);
    // The cap depends on the state at the moment of enqueueing: once online, a queue that already
    // holds 100 takes one more.
    client.enqueue();
    EXPECT_EQ(client.important->count(), 101);
}

// R3 and R5: a declined batch, then its resends side by side with the next queue request.
TEST_F(QueueWorkerTest, ResendsOfADeclinedBatchGoFirstAndSideBySide)
{
    // The first batch is declined and the second accepted, while the resends, which go to the
    // track path, are declined again.
    rig.server.route(BATCH, std::vector<NetTestServer::Reply>{{400, ""}, {200, ""}});
    rig.server.route(TRACK, {500, ""});
    const Ids declined = client.enqueueMany(5);
    flushAndSettle();
    EXPECT_TRUE(traces.contains(QueueWorker::BATCH_DECLINED));
    expectHolding(client, {{}, declined, false, std::nullopt});

    const Ids next = client.enqueueMany(2);
    client.flush();
    EXPECT_EQ(client.sender->requestsInFlight(), 6u) << "five resends and the batch at once";
    ASSERT_TRUE(rig.pumpUntil([&] { return client.idle(); }));
    // The batch may complete before or after the resends' 500s: a check is pending only if a
    // decline came last. Either way nothing declined twice remains, and nothing else is lost.
    EXPECT_EQ(client.queued(), Ids{});
    EXPECT_EQ(client.resend(), Ids{});
    EXPECT_FALSE(client.environment->isOffline());
    // A resend that is given up leaves nothing in the queues or on the list, so the five are
    // counted by their traces.
    EXPECT_EQ(std::count(traces.lines.begin(), traces.lines.end(), QueueWorker::RESEND_FAILED), 5);
}

TEST_F(QueueWorkerTest, ADeclinedResendLeavesACheckThatACompleteCancels)
{
    rig.server.route(BATCH, {400, ""});
    rig.server.route(TRACK, std::vector<NetTestServer::Reply>{{500, ""}, {500, ""}, {200, ""}});
    rig.server.route(PING, {503, ""});
    client.enqueueMany(2);
    // The first cycle gets the batch declined; the second sends its two messages alone, gets a 500
    // for each and gives them up. What remains is the check, with the client still online.
    flushAndSettle();
    flushAndSettle();
    const int64_t declinedAt = rig.clock.now();
    expectHolding(client, {{}, {}, false, declinedAt + CHECK_INTERVAL});

    // A "complete" within the minute cancels the check: no GET at +60000.
    client.advance(30000);
    // A single message, which takes the third reply prepared for the track path, the 200.
    client.enqueue();
    flushAndSettle();
    expectHolding(client, {{}, {}, false, std::nullopt});
    // The check was due 60000 after the decline and 30000 of that have passed, so a full interval
    // more would surely have fired it.
    client.advance(CHECK_INTERVAL);
    const auto paths = seenPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), PING), 0);

    // Without one, the check goes out at +60000 and its outcome sets the offline state.
    rig.server.route(TRACK, {500, ""});
    // The same two cycles again, this time with no success after them to cancel the check.
    client.enqueueMany(2);
    flushAndSettle();
    flushAndSettle();
    const int64_t secondDecline = rig.clock.now();
    expectHolding(client, {{}, {}, false, secondDecline + CHECK_INTERVAL});
    client.advance(CHECK_INTERVAL);
    EXPECT_EQ(seenPaths().back(), PING);
    // The ping got a 503, so the client is offline and the next check is due one interval after
    // this one.
    expectHolding(client, {{}, {}, true, secondDecline + 2 * CHECK_INTERVAL});
}

// A resend the service never refused is kept: back on the list, offline, and first after the check.
TEST_F(QueueWorkerTest, AResendThatFindsTheServerGoneIsPostedFirstAfterTheCheck)
{
    rig.server.route(BATCH, {400, ""});
    const Ids declined = client.enqueueMany(2);
    flushAndSettle();
    rig.server.setListening(false);
    // These resends end without an answer and not with a decline, so they return to the list and
    // are not given up.
    flushAndSettle();
    expectHolding(client, {{}, declined, true, rig.clock.now() + CHECK_INTERVAL, true});
    EXPECT_TRUE(traces.contains(QueueWorker::RESEND_FAILED));

    const auto queued = client.enqueue();
    rig.server.setListening(true);
    rig.server.route(PING, {200, ""});
    rig.server.route(TRACK, {200, ""});
    client.advance(CHECK_INTERVAL);
    // Taken after the ping, so the ids read from here on belong to the next cycle alone.
    const auto before = rig.server.requestCount();
    client.advance(1000);
    client.flush();
    EXPECT_EQ(client.sender->requestsInFlight(), 3u) << "the resends and the queue's message in one cycle";
    ASSERT_TRUE(rig.pumpUntil([&] { return client.idle(); }));
    Ids resent = seenIds(before);
    // The three requests run side by side and may arrive in any order. The queued message was made
    // last, so it sorts last.
    std::sort(resent.begin(), resent.end());
    EXPECT_EQ(resent, (Ids{declined[0], declined[1], queued}));
    expectHolding(client, {{}, {}, false, std::nullopt});
}

// R6: a request that hangs ends at its time-out; the reply that comes later changes nothing.
TEST_F(QueueWorkerTest, AHungRequestEndsAtItsTimeOutAndALateReplyChangesNothing)
{
    // The delay is real time, but the time-out counts on the manual clock. Moving that clock ends
    // the request without a long wait, while the reply is still to come.
    rig.server.route(TRACK, NetTestServer::Reply{.status = 200, .delayMs = 150});
    const auto id = client.enqueue();
    const int64_t t0 = rig.clock.now();
    client.flush();
    // The request must have reached the server before the clock jumps, or no late reply would
    // follow.
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.server.requestCount() == 1; }));
    rig.clock.advance(TIMEOUT);
    ASSERT_TRUE(rig.pumpUntil([&] { return client.idle(); }));
    expectHolding(client, {{id}, {}, true, t0 + TIMEOUT + CHECK_INTERVAL});

    // Twice the reply's delay, so the answer has had time to go out; the passes after it let the
    // client react if it still listened.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    rig.pumpPasses(20);
    expectHolding(client, {{id}, {}, true, t0 + TIMEOUT + CHECK_INTERVAL});
    // One trace shows that the failure was handled once, at the time-out, and not again on the
    // late reply.
    EXPECT_EQ(std::count(traces.lines.begin(), traces.lines.end(), QueueWorker::NO_ACCESS), 1);
}

// R7: the server takes the batch and drops the connection; after recovery the same batch goes
// again, same order, same ids.
TEST_F(QueueWorkerTest, ABatchCutOffMidwayIsSentAgainWhole)
{
    rig.server.route(BATCH, std::vector<NetTestServer::Reply>{NetTestServer::Reply::closing(), {200, ""}});
    rig.server.route(PING, {200, ""});
    const Ids ids = client.enqueueMany(4);
    flushAndSettle();
    // The service has read the batch, but the worker got no answer and cannot know that, so all
    // four stay queued in their order.
    expectHolding(client, {ids, {}, true, rig.clock.now() + CHECK_INTERVAL});
    client.advance(CHECK_INTERVAL);
    client.advance(1000);
    flushAndSettle();
    const auto requests = rig.server.requests();
    // The requests are batch, ping, batch, so the ids are compared for the first and for those
    // from index 2 on.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(seenIds(0, 1), ids);
    EXPECT_EQ(seenIds(2), ids);
    expectHolding(client, {{}, {}, false, std::nullopt});
}

// While a request is in flight flushes send nothing; what arrived meanwhile goes next, and the
// commit removes exactly what was sent.
TEST_F(QueueWorkerTest, FlushesSendNothingWhileARequestIsInFlight)
{
    // Holds the answer back so that the batch is still in flight during the ten passes below.
    rig.server.route(BATCH, NetTestServer::Reply{.status = 200, .delayMs = 200});
    const Ids first = client.enqueueMany(3);
    client.flush();
    ASSERT_TRUE(client.worker->isWaiting());
    // These stand behind the three in flight. When the batch completes, only those three may leave
    // the queue, although it now holds five.
    const Ids arrived = client.enqueueMany(2);
    for (int i = 0; i < 10; ++i) {
        client.flush();
        rig.pass();
    }
    EXPECT_EQ(client.sender->requestsInFlight(), 1u);
    ASSERT_TRUE(rig.pumpUntil([&] { return client.idle(); }));
    EXPECT_EQ(client.queued(), arrived);
    rig.server.route(BATCH, {200, ""});
    flushAndSettle();
    EXPECT_EQ(rig.server.requestCount(), 2u);
    EXPECT_EQ(seenIds(1), arrived);
}

// A damaged message is dropped with its trace, at the head of the queue as on the resend list,
// and what stands behind it still goes.
TEST_F(QueueWorkerTest, ADamagedMessageIsDroppedAndDoesNotBlockTheRest)
{
    rig.server.route(TRACK, {200, ""});
    rig.server.route(BATCH, std::vector<NetTestServer::Reply>{{400, ""}, {200, ""}});
    // It has no id, which the sender refuses with an exception before any request is made.
    auto damaged = std::make_shared<EventMessage>();
    damaged->eventName = "PageView";
    client.important->enqueue(damaged);
    // Alone in the queue it would be sent as a single message. The refusal takes it off the queue,
    // so it is not tried again on each flush.
    flushAndSettle();
    EXPECT_TRUE(traces.contains(QueueWorker::CORRUPTED));
    EXPECT_EQ(client.queued(), Ids{});

    // In a batch it reaches the service, which declines; its resend is refused, the other's goes.
    client.important->enqueue(damaged);
    const auto good = client.enqueue();
    // Two waiting messages go as a batch, where the missing id is not refused. The 400 then moves
    // both to the resend list.
    flushAndSettle();
    ASSERT_EQ(client.resend().size(), 2u);
    const auto before = rig.server.requestCount();
    // Sent alone, the damaged one is refused and dropped before any request, so the good one's
    // post is the only new one.
    flushAndSettle();
    EXPECT_EQ(seenIds(before), Ids{good});
    expectHolding(client, {{}, {}, false, std::nullopt});
}

}  // namespace
