/*
 * Sends messages, batches and pings to a local test server and checks both ends: the outcome given
 * to the callback and the requests the server saw. It covers the client's own sender and the
 * game's sender, which derives from it and can hand web-analytics keys to a tracker. The
 * DeliveryRig holds the server and does the pumping. An outcome arrives while the rig pumps,
 * except when the game's sender has nothing to post and answers inside the call. A damaged message
 * gives an exception from the call, not an outcome.
 */
#include "trellan/analytics/sdk/impl/HttpEventSender.h"

#include "core/analytic/EventCorruptedException.h"
#include "platform/net/UrlLoader.h"
#include "support/base/TraceLines.h"
#include "support/trellan/DeliveryRig.h"
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"
#include "trellan/sender/HttpEventSender.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::analytic::EventCorruptedException;
using support::trellan::DeliveryRig;
using support::trellan::Outcome;
using support::trellan::Reach;
using trellan::analytics::sdk::impl::HttpClient;
using trellan::analytics::sdk::impl::HttpEventSender;
using trellan::analytics::sdk::impl::model::EventMessage;
using trellan::analytics::sdk::impl::model::EventMessageBatch;
using trellan::analytics::sdk::impl::model::EventMessageJson;
using Request = support::net::NetTestServer::Request;

// Apart from the id the fields are fixed, so two calls with one id give the same JSON. A test can
// therefore build the expected body anew from the id.
EventMessage message(const std::string& id)
{
    EventMessage m;
    m.eventName = "PageView";
    m.eventId = id;
    m.sentTime = "2024-03-05T14:07:10+02:00";
    m.appId = "11111111-2222-4333-8444-555555555555";
    m.hostId = "66666666-7777-4888-9999-aaaaaaaaaaaa";
    m.SDK = "Device.Analytics.SDK v.1.4.14.0";
    m.payload.set("PageName", "HelpPage");
    m.eventTime = "2024-03-05T14:07:09+02:00";
    m.createTimeNumber = 1709640429900;
    return m;
}

// The content type is counted as well as compared, since a default header could go out beside the
// one that was set. For larger posts libcurl may add an Expect header and wait for an interim
// answer before it sends the body, so its absence is checked too.
void expectJsonRequest(const Request& seen, const std::string& method, const std::string& path)
{
    EXPECT_EQ(seen.method, method);
    EXPECT_EQ(seen.path, path);
    EXPECT_EQ(seen.headerCount("content-type"), 1);
    EXPECT_EQ(seen.header("content-type"), "application/json");
    EXPECT_EQ(seen.headerCount("expect"), 0);
}

// Every way the service can end a request gives its one outcome, once, and the request is
// released whatever the outcome.
TEST(HttpEventSender, EachServerBehaviourEndsInItsOneOutcome)
{
    for (const auto& behaviour : support::trellan::serverBehaviours()) {
        SCOPED_TRACE(behaviour.name);
        // A new rig for each behaviour: the request count starts at zero, and no connection or
        // reply is left from the one before.
        DeliveryRig rig;
        rig.arm(behaviour, "/api/event/track");
        HttpEventSender sender(rig.baseFor(behaviour));
        std::vector<std::string> outcomes;
        sender.send(message("5d2e8f10-4a6b-4c3d-9e7f-80a1b2c3d4e5"),
                    [&](const std::string& outcome) { outcomes.push_back(outcome); });
        EXPECT_TRUE(outcomes.empty()) << "never inside send()";

        ASSERT_TRUE(rig.settle(
            behaviour, [&] { return !outcomes.empty(); }, HttpClient::DEFAULT_REQUEST_TIMEOUT_MS, 1));
        // Pumps on after the first outcome, so a second callback for the same request would show
        // up as a second entry.
        rig.pumpPasses(20);
        EXPECT_EQ(outcomes, std::vector<std::string>{support::trellan::outcomeWord(behaviour.outcome)});
        EXPECT_EQ(sender.requestsInFlight(), 0u);

        // Only a scripted behaviour lets the request get as far as the server. With the others the
        // outcome comes from the client's side and the server must have counted nothing.
        if (behaviour.reach == Reach::SCRIPTED) {
            ASSERT_EQ(rig.server.requestCount(), 1u);
            const auto seen = rig.server.requests().front();
            expectJsonRequest(seen, "POST", "/api/event/track");
            EXPECT_EQ(seen.body, EventMessageJson::write(message("5d2e8f10-4a6b-4c3d-9e7f-80a1b2c3d4e5")));
        } else {
            EXPECT_EQ(rig.server.requestCount(), 0u);
        }
    }
}

TEST(HttpEventSender, PostsMessagesAndBatchesAndGetsThePingEachOnItsPath)
{
    DeliveryRig rig;
    support::base::TraceLines traces;
    for (const auto* path : {"/api/event/track", "/api/event/batch", "/api/event/ping"})
        rig.server.route(path, {200, ""});
    HttpEventSender sender(rig.server.url("/"));
    EventMessageBatch batch{
        {message("a0b1c2d3-e4f5-4617-8293-a4b5c6d7e8f9"), message("f9e8d7c6-b5a4-4392-8170-6f5e4d3c2b1a")},
        "2024-03-05T14:07:14+02:00"};
    std::vector<std::string> outcomes;
    auto record = [&](const std::string& outcome) { outcomes.push_back(outcome); };
    sender.send(message("5d2e8f10-4a6b-4c3d-9e7f-80a1b2c3d4e5"), record);
    sender.sendBatch(batch, record);
    sender.sendPing(record);
    // The three requests are in flight together and may end in any order. So the outcomes are only
    // compared as three equal words, and the requests are sorted by path: batch, ping, track.
    ASSERT_TRUE(rig.pumpUntil([&] { return outcomes.size() == 3; }));
    EXPECT_EQ(outcomes, std::vector<std::string>(3, "complete"));

    auto requests = rig.server.requests();
    ASSERT_EQ(requests.size(), 3u);
    std::sort(requests.begin(), requests.end(), [](const Request& a, const Request& b) { return a.path < b.path; });
    expectJsonRequest(requests[0], "POST", "/api/event/batch");
    EXPECT_EQ(requests[0].body, EventMessageJson::write(batch));
    // The ping has no body, yet it carries the same JSON content type as the posts.
    expectJsonRequest(requests[1], "GET", "/api/event/ping");
    EXPECT_EQ(requests[1].body, "");
    expectJsonRequest(requests[2], "POST", "/api/event/track");

    // The client's own sender traces each post with its JSON, and only the posts.
    EXPECT_EQ(traces.lines,
              (std::vector<std::string>{"HttpEventSender => sendMessage ::" +
                                            EventMessageJson::write(message("5d2e8f10-4a6b-4c3d-9e7f-80a1b2c3d4e5")),
                                        "HttpEventSender => sendMessage ::" + EventMessageJson::write(batch)}));
}

// libcurl sends a request again when a reused connection dies before any answer, so a server that
// read the first copy would count the event twice. Each request takes a connection of its own:
// none that another load left open, and none that a later load could take.
TEST(HttpEventSender, EachRequestGoesOutOnceOnAConnectionOfItsOwn)
{
    DeliveryRig rig;
    using Reply = support::net::NetTestServer::Reply;
    rig.server.route("/other", Reply{.status = 200, .keepAlive = true});
    // Replies are given in order: the first event gets its answer on a connection offered for
    // reuse, the second is read and then cut off without an answer.
    rig.server.route("/api/event/track", {Reply{.status = 200, .keepAlive = true}, Reply::closing()});
    HttpEventSender sender(rig.server.url("/"));
    std::vector<std::string> outcomes;
    auto record = [&](const std::string& outcome) { outcomes.push_back(outcome); };

    sender.send(message("00000000-0000-4000-8000-000000000001"), record);
    ASSERT_TRUE(rig.pumpUntil([&] { return outcomes.size() == 1; }));
    platform::net::UrlLoader other;  // a load that keeps its connection for the next
    bool otherDone = false;
    other.addEventListener(platform::net::UrlLoader::COMPLETE, [&](platform::events::Event&) { otherDone = true; });
    // Had the first event left its connection open, this load could take it, and requests[1] would
    // show the same connection as requests[0].
    other.load(rig.server.url("/other"));
    ASSERT_TRUE(rig.pumpUntil([&] { return otherDone; }));
    sender.send(message("00000000-0000-4000-8000-000000000002"), record);  // read, then the connection closes
    ASSERT_TRUE(rig.pumpUntil([&] { return outcomes.size() == 2; }));
    // Gives a repeated copy time to arrive; with one, the server would count four requests and not
    // three.
    rig.pumpPasses(50);

    EXPECT_EQ(outcomes, (std::vector<std::string>{"complete", "error"}));
    const auto requests = rig.server.requests();
    ASSERT_EQ(requests.size(), 3u) << "each event once";
    EXPECT_EQ(requests[1].path, "/other");
    EXPECT_NE(requests[1].connection, requests[0].connection) << "the event's connection was left open";
    EXPECT_NE(requests[2].connection, requests[1].connection) << "the event took another load's connection";
}

TEST(HttpEventSender, RefusesWhatCannotBeSentBeforeAnyRequest)
{
    DeliveryRig rig;
    HttpEventSender clients(rig.server.url("/"));
    trellan::sender::HttpEventSender games(rig.server.url("/"));
    EventMessage noId = message("x");
    noId.eventId.reset();
    EventMessage noName = message("y");
    noName.eventName.reset();
    // The game's sender is converted to its base class, because both pointers in the list need one
    // type. Both senders have to refuse with the same texts.
    for (HttpEventSender* sender : {&clients, static_cast<HttpEventSender*>(&games)}) {
        for (const auto& damaged : {noId, noName}) {
            try {
                // No callback is passed: the refusal comes as an exception out of the call itself.
                sender->send(damaged);
                ADD_FAILURE() << "a message without an id or a name was sent";
            } catch (const EventCorruptedException& e) {
                EXPECT_STREQ(e.what(), "EventMessage must be not empty.");
            }
        }
        try {
            sender->sendBatch(EventMessageBatch{});
            ADD_FAILURE() << "an empty batch was sent";
        } catch (const EventCorruptedException& e) {
            EXPECT_STREQ(e.what(), "EventMessageBatch must be not empty.");
        }
    }
    // Pumps before counting, so a request that was started in spite of the exception would be
    // seen.
    rig.pumpPasses(10);
    EXPECT_EQ(rig.server.requestCount(), 0u);
}

// Turns each call into one line that can be compared as text: "-" stands for a missing label and
// "nan" for a missing number. Values are cut to whole numbers, so 3.0 reads "3".
struct RecordingTracker : trellan::sender::IGATracker {
    std::vector<std::string> calls;
    void trackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                    double value) override
    {
        calls.push_back("event " + category + "/" + action + "/" + label.value_or("-") + "/" +
                        (std::isnan(value) ? "nan" : std::to_string(static_cast<int>(value))));
    }
    void trackPageview(const std::string& pageURL) override { calls.push_back("page " + pageURL); }
};

// Carries an event and a page view at once, so a single message makes two calls on the tracker.
// The event is a JSON text inside the payload, not a nested object.
EventMessage marked(const std::string& id, bool onlyGA)
{
    EventMessage m = message(id);
    m.payload.set("gaEvent", R"({"category":"game","action":"start","label":null,"value":3})");
    m.payload.set("gaPageURL", "HelpPage");
    m.payload.set("onlyGA", onlyGA);
    return m;
}

// Without a tracker the web-analytics keys mean nothing and every message is posted; with one,
// the tracker gets them and what is only for it is not posted. One callback per call either way.
TEST(HttpEventSender, TheGamesSenderHandsWebAnalyticsKeysToItsTrackerOnly)
{
    DeliveryRig rig;
    support::base::TraceLines traces;
    rig.server.route("/api/event/track", {200, ""});
    rig.server.route("/api/event/batch", {200, ""});
    std::vector<std::string> outcomes;
    auto record = [&](const std::string& outcome) { outcomes.push_back(outcome); };

    trellan::sender::HttpEventSender untracked(rig.server.url("/"));
    // The message is marked as only for the tracker, but this sender has none, so it is posted and
    // its outcome comes from the server.
    untracked.send(marked("00000000-0000-4000-8000-000000000001", true), record);
    ASSERT_TRUE(rig.pumpUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(rig.server.requestCount(), 1u);
    EXPECT_TRUE(traces.lines.empty()) << "the game's sender does not trace its posts";

    auto tracker = std::make_shared<RecordingTracker>();
    trellan::sender::HttpEventSender tracked(rig.server.url("/"), tracker);
    outcomes.clear();
    tracked.send(marked("00000000-0000-4000-8000-000000000002", true), record);
    EXPECT_EQ(outcomes, std::vector<std::string>{"complete"}) << "only for the tracker: done at once";
    EXPECT_EQ(tracker->calls, (std::vector<std::string>{"event game/start/-/3", "page HelpPage"}));

    const auto kept = message("00000000-0000-4000-8000-000000000004");
    // The marked message is taken out and the server gets a batch of kept alone, with the same
    // sent time "t".
    tracked.sendBatch(EventMessageBatch{{marked("00000000-0000-4000-8000-000000000003", true), kept}, "t"}, record);
    // Nothing is left of this batch once the marked message is out. That counts as complete
    // without a post, not as the empty batch that sendBatch refuses.
    tracked.sendBatch(EventMessageBatch{{marked("00000000-0000-4000-8000-000000000005", true)}, "t"}, record);
    // Three outcomes: one is still there from the single message above, and each batch adds one.
    ASSERT_TRUE(rig.pumpUntil([&] { return outcomes.size() == 3; }));
    rig.pumpPasses(10);
    EXPECT_EQ(outcomes, std::vector<std::string>(3, "complete"));
    // One post came from the untracked sender and one from the first batch; the calls that were
    // only for the tracker added none.
    ASSERT_EQ(rig.server.requestCount(), 2u);
    EXPECT_EQ(rig.server.requests()[1].body, EventMessageJson::write(EventMessageBatch{{kept}, "t"}));
}

}  // namespace
