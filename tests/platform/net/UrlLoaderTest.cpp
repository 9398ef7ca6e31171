/*
 * Drives loaders against temporary files and a local test server and compares the exact sequence
 * of events they send. A load only starts the work: its outcome arrives on a later pass of the
 * pump, so each test calls load(), pumps until a condition holds, and then checks. HTTP loads send
 * their status first and then one outcome, while the file loads recorded here send just the
 * outcome. The later tests cover time-outs on a manual clock, listeners that close, reload or
 * destroy loaders, and delivery through the runtime's own frames.
 */
#include "platform/net/UrlLoader.h"
#include "support/base/TraceLines.h"

#include "platform/base/LocalFile.h"
#include "platform/base/Trace.h"
#include "platform/net/NetPump.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "support/net/NetPumping.h"
#include "support/net/NetTestServer.h"
#include "support/net/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

using platform::events::Event;
using platform::net::ErrorData;
using platform::net::HttpStatusData;
using platform::net::UrlLoader;
using platform::net::UrlRequest;
using support::net::NetTestServer;
using support::net::pumpUntil;

namespace {

// Records what a loader sends, in order, with the status and error text.
struct Recorder {
    std::vector<std::string> events;
    // Stays at -1 until a status event arrives, which tells "no status sent" apart from the 0 that
    // is sent when no valid HTTP answer came.
    int status = -1;
    std::string errorText;

    // The listeners hold this recorder's address, so it must not be moved or copied, and the
    // loader must not send anything after the recorder is gone.
    explicit Recorder(UrlLoader& loader)
    {
        // PROGRESS is left out, so the expected lists in the tests do not depend on how many
        // progress events a transfer sends.
        for (const auto* type :
             {&UrlLoader::COMPLETE, &UrlLoader::IO_ERROR, &UrlLoader::SECURITY_ERROR, &UrlLoader::HTTP_STATUS}) {
            loader.addEventListener(*type, [this](Event& e) {
                events.push_back(e.type());
                if (auto* s = e.data<HttpStatusData>()) status = s->status;
                if (auto* error = e.data<ErrorData>()) errorText = error->text;
            });
        }
    }
    // A status is followed by an outcome, so it does not count as an end: {"httpStatus"} has not
    // ended, {"httpStatus", "ioError"} has.
    bool ended() const { return !events.empty() && events.back() != UrlLoader::HTTP_STATUS; }
};

}  // namespace

TEST(UrlLoader, ReadsLocalFilesAsTextOrBytesOnALaterPassWithTheQueryCut)
{
    support::net::TempDir dir;
    // A folder may hold any character; only the query after the first "?" is cut.
    const std::string path = dir.write("dir with space #1/words.txt", std::string("ab\0cd", 5));

    UrlLoader text;
    Recorder textEvents(text);
    // The folder's "#1" has to survive while "?v=0.0" goes: cutting at the "#" as well would look
    // for a file named "dir with space ".
    text.load(UrlRequest(path + "?v=0.0"));
    EXPECT_TRUE(textEvents.events.empty()) << "nothing arrives inside load()";

    UrlLoader bytes(UrlLoader::DataFormat::BINARY);
    Recorder byteEvents(bytes);
    bytes.load(UrlRequest(path));

    ASSERT_TRUE(pumpUntil([&] { return textEvents.ended() && byteEvents.ended(); }));
    EXPECT_EQ(textEvents.events, std::vector<std::string>{"complete"});
    // The explicit length 5 matters on both sides: built from the literal alone, the string would
    // stop at the zero byte and hold just "ab".
    EXPECT_EQ(text.text(), std::string("ab\0cd", 5));
    EXPECT_EQ(byteEvents.events, std::vector<std::string>{"complete"});
    EXPECT_EQ(bytes.bytes(), (std::vector<uint8_t>{'a', 'b', 0, 'c', 'd'}));
    EXPECT_EQ(bytes.bytesLoaded(), 5);
}

TEST(UrlLoader, FailuresArriveAsIoOrSecurityErrors)
{
    support::net::TempDir dir;
    // Special files in a data file's place are refused at once: none is waited on or read on.
    const std::string fifo = dir.path() + "words.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string endless = dir.path() + "endless.txt";
    // The link has an ordinary name but leads to a device that never reports an end, so reading it
    // until the end would not finish.
    std::filesystem::create_symlink("/dev/zero", endless);
    const std::string oversized = dir.write("oversized.txt", "");
    // Extends the empty file to one byte over the cap without writing data, so the case needs next
    // to no disk space.
    std::filesystem::resize_file(oversized, platform::base::LocalFile::MAX_DATA_BYTES + 1);  // sparse
    const std::string socketPath = dir.path() + "words.socket";
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; the address was zeroed above, so the path
    // stays terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    // Binding is what creates the socket's entry in the folder. Nothing has to listen on it, as
    // the case needs just a path that is not a regular file.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << socketPath;
    struct Case {
        std::string url;
        std::string expected;
        std::string problem;  // in the error text
    };
    const std::vector<Case> cases = {
        {dir.path() + "missing.txt", UrlLoader::IO_ERROR, "no such file"},
        {dir.path(), UrlLoader::IO_ERROR, "a folder"},
        {fifo, UrlLoader::IO_ERROR, "not a regular file"},
        {"file://" + endless, UrlLoader::IO_ERROR, "not a regular file"},
        {socketPath, UrlLoader::IO_ERROR, "not a regular file"},
        {oversized, UrlLoader::IO_ERROR, "larger than"},
        {"ftp://127.0.0.1/x.txt", UrlLoader::SECURITY_ERROR, "not allowed"},
        {"gopher://127.0.0.1/x", UrlLoader::SECURITY_ERROR, "not allowed"},
    };
    for (const auto& c : cases) {
        UrlLoader loader;
        Recorder events(loader);
        loader.load(UrlRequest(c.url));
        // Refusals that could be known at once, such as a scheme that is not allowed, still have
        // to wait for a later pass, so callers see one order of events whatever goes wrong.
        EXPECT_TRUE(events.events.empty()) << c.url;
        ASSERT_TRUE(pumpUntil([&] { return events.ended(); })) << c.url;
        EXPECT_EQ(events.events, std::vector<std::string>{c.expected}) << c.url;
        EXPECT_NE(events.errorText.find(c.url), std::string::npos) << events.errorText;
        EXPECT_NE(events.errorText.find(c.problem), std::string::npos) << events.errorText;
        EXPECT_TRUE(loader.text().empty()) << c.url;
    }
    ::close(socket);

    // The cap itself is still read.
    std::filesystem::resize_file(oversized, platform::base::LocalFile::MAX_DATA_BYTES);
    UrlLoader loader(UrlLoader::DataFormat::BINARY);
    Recorder events(loader);
    loader.load(UrlRequest(oversized));
    ASSERT_TRUE(pumpUntil([&] { return events.ended(); }));
    EXPECT_EQ(events.events, std::vector<std::string>{"complete"});
    // Together with the oversized case above this pins the limit from both sides: MAX_DATA_BYTES
    // is accepted, MAX_DATA_BYTES + 1 is refused.
    EXPECT_EQ(loader.bytes().size(), platform::base::LocalFile::MAX_DATA_BYTES);
}

TEST(UrlLoader, HttpAnswersReportTheirStatusBeforeTheOutcome)
{
    NetTestServer server;
    server.route("/ok.txt", {200, "hello"});
    server.route("/down", {500, "boom"});
    struct Case {
        std::string url;
        std::vector<std::string> expected;
        int status;
    };
    // An answer with an error status such as 404 or 500 ends as an ioError, not as complete. A
    // refused connection follows the same order with status 0, so a listener can rely on a status
    // event before either outcome.
    const std::vector<Case> cases = {
        {server.url("/ok.txt?v=0.0"), {"httpStatus", "complete"}, 200},
        {server.url("/nothing-here"), {"httpStatus", "ioError"}, 404},
        {server.url("/down"), {"httpStatus", "ioError"}, 500},
        {"http://127.0.0.1:" + std::to_string(NetTestServer::closedPort()) + "/x", {"httpStatus", "ioError"}, 0},
    };
    for (const auto& c : cases) {
        UrlLoader loader;
        Recorder events(loader);
        loader.load(UrlRequest(c.url));
        ASSERT_TRUE(pumpUntil([&] { return events.ended(); })) << c.url;
        EXPECT_EQ(events.events, c.expected) << c.url;
        EXPECT_EQ(events.status, c.status) << c.url;
        EXPECT_EQ(loader.status(), c.status) << c.url;
    }
    // Without any listener the end of a load can still be seen through loading(), and the text is
    // there once it turns false.
    UrlLoader loader;
    loader.load(UrlRequest(server.url("/ok.txt")));
    ASSERT_TRUE(pumpUntil([&] { return !loader.loading(); }));
    EXPECT_EQ(loader.text(), "hello");
}

TEST(UrlLoader, SendsTheMethodHeadersAndBody)
{
    NetTestServer server;
    server.route("/api/event/track", {200, "{}"});
    UrlRequest request(server.url("/api/event/track"));
    request.method = "POST";
    request.contentType = "application/json";
    request.headers = {{"X-Probe", "1"}, {"content-type", "application/json"}};
    // Past the size at which libcurl would otherwise ask "Expect: 100-continue".
    request.data = R"({"a":")" + std::string(16000, 'x') + R"("})";

    UrlLoader loader;
    Recorder events(loader);
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return events.ended(); }));
    ASSERT_EQ(server.requests().size(), 1u);
    const auto seen = server.requests().front();
    EXPECT_EQ(seen.method, "POST");
    // The body is 6 + 16000 + 2 = 16008 bytes long and must arrive whole, although the "Expect"
    // handshake usual for large bodies is suppressed.
    EXPECT_EQ(seen.body, request.data);
    // The type is given twice, as contentType and as a lower-case entry in headers. The two must
    // merge into one header, since names are compared without regard to case.
    EXPECT_EQ(seen.headerCount("content-type"), 1);
    EXPECT_EQ(seen.header("content-type"), "application/json");
    EXPECT_EQ(seen.header("x-probe"), "1");
    EXPECT_EQ(seen.headerCount("expect"), 0);
}

TEST(UrlLoader, HttpOutcomesFollowTheWholeReply)
{
    using Reply = NetTestServer::Reply;
    struct Case {
        std::string name;
        Reply reply;
        std::vector<std::string> expected;
        int status;
    };
    // Promises 10 bytes; the case that uses it sends 3 and closes, so the reply is incomplete
    // although its status line was fine.
    const std::string headers200 = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";
    // A complete outcome needs a success status and a body that ends as announced. A cut body
    // keeps the status already received, 200 or 400, while a reply that breaks off before its
    // header block ends reports 0. An interim 100 is passed over in favour of the final answer
    // behind it.
    const std::vector<Case> cases = {
        {"no content", {204, ""}, {"httpStatus", "complete"}, 204},
        {"continue first",
         Reply::rawBytes("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"),
         {"httpStatus", "complete"},
         200},
        {"redirect not followed", {301, "", {{"Location", "/ok"}}}, {"httpStatus", "ioError"}, 301},
        {"body cut after the headers", Reply::rawBytes(headers200 + "abc"), {"httpStatus", "ioError"}, 200},
        {"chunks without the last one",
         Reply::rawBytes("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n"),
         {"httpStatus", "ioError"},
         200},
        {"declined with the body cut",
         Reply::rawBytes("HTTP/1.1 400 Bad Request\r\nContent-Length: 10\r\n\r\nab"),
         {"httpStatus", "ioError"},
         400},
        {"cut inside the status line", Reply::rawBytes("HTTP/1.1 50"), {"httpStatus", "ioError"}, 0},
        {"cut before the blank line",
         Reply::rawBytes("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n"),
         {"httpStatus", "ioError"},
         0},
        {"not http", Reply::rawBytes("SSH-2.0-OpenSSH\r\n\x01\x02\x03"), {"httpStatus", "ioError"}, 0},
        {"broken length",
         Reply::rawBytes("HTTP/1.1 200 OK\r\nContent-Length: abc\r\n\r\nok"),
         {"httpStatus", "ioError"},
         -1},
        {"closed without a byte", Reply::closing(), {"httpStatus", "ioError"}, 0},
    };
    for (const auto& c : cases) {
        NetTestServer server;
        server.route("/x", c.reply);
        UrlRequest request(server.url("/x"));
        // With redirects off, the 301 itself is the final answer and ends as an ioError; "/ok" is
        // never asked for.
        request.followRedirects = false;
        UrlLoader loader;
        Recorder events(loader);
        loader.load(request);
        ASSERT_TRUE(pumpUntil([&] { return events.ended(); })) << c.name;
        // Pumps on after the end, so that a second outcome for the same load would show up in the
        // comparison below.
        support::net::pumpIdle();
        EXPECT_EQ(events.events, c.expected) << c.name;
        // A negative status marks a case whose reported number is left open: for the broken length
        // just the order of events is checked.
        if (c.status >= 0) {
            EXPECT_EQ(events.status, c.status) << c.name;
        }
    }
}

TEST(UrlLoader, AServerWhoseCertificateDoesNotVerifyIsASecurityError)
{
    NetTestServer server(NetTestServer::Transport::UNTRUSTED_TLS);
    UrlLoader loader;
    Recorder events(loader);
    loader.load(UrlRequest(server.url("/x")));
    ASSERT_TRUE(pumpUntil([&] { return events.ended(); }));
    // The connection fails while its security is being set up, before any request goes out. Hence
    // the status is 0, the server has counted no request, and the outcome is a securityError
    // instead of the ioError of other failed connections.
    EXPECT_EQ(events.events, (std::vector<std::string>{"httpStatus", "securityError"}));
    EXPECT_EQ(events.status, 0);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST(UrlLoader, ARequestMayDropItsReplyAsItArrives)
{
    NetTestServer server;
    server.route("/big", {200, std::string(1 << 20, 'b')});
    UrlRequest request(server.url("/big"));
    // The reply of 1 << 20 = 1,048,576 bytes still has to be received to its end for a complete
    // event, but none of it may remain in text().
    request.keepReply = false;
    UrlLoader loader;
    Recorder events(loader);
    loader.load(request);
    ASSERT_TRUE(pumpUntil([&] { return events.ended(); }));
    EXPECT_EQ(events.events, (std::vector<std::string>{"httpStatus", "complete"}));
    EXPECT_TRUE(loader.text().empty());
}

TEST(UrlLoader, ARequestThatOutlivesItsTimeOutEndsOnceAsAnIoError)
{
    // The time-out follows this clock, which moves just when the test advances it, so 30 seconds
    // pass without any real waiting.
    platform::runtime::ManualClock clock;
    platform::runtime::Stage stage(100, 100);
    platform::runtime::Runtime runtime(clock, stage);
    NetTestServer server;
    server.route("/silent", NetTestServer::Reply::silent());
    server.route("/trickle", NetTestServer::Reply::trickling());
    // Answers once the time-out has passed: that late answer must not be a second outcome.
    server.route("/late", NetTestServer::Reply{.status = 200, .body = "late", .delayMs = 300});

    std::vector<std::unique_ptr<UrlLoader>> loaders;
    // Held by pointer because the listeners keep each recorder's address: recorders stored
    // directly in the vector would move when it grows.
    std::vector<std::unique_ptr<Recorder>> recorders;
    for (const auto* path : {"/silent", "/trickle", "/late"}) {
        UrlRequest request(server.url(path));
        request.timeoutMs = 30000;
        loaders.push_back(std::make_unique<UrlLoader>());
        recorders.push_back(std::make_unique<Recorder>(*loaders.back()));
        loaders.back()->load(request);
    }
    auto allEnded = [&] {
        return std::all_of(recorders.begin(), recorders.end(), [](const auto& r) { return r->ended(); });
    };
    // All three requests must have reached the server before the clock moves, so that the time-out
    // strikes transfers already under way.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 3; }));
    // One millisecond short of the limit: the passes that follow must deliver nothing, not even
    // for the trickling reply, whose bytes keep coming.
    clock.advance(29999);
    for (int pass = 0; pass < 20; ++pass) platform::net::NetPump::pollAll(5);
    for (const auto& r : recorders) EXPECT_TRUE(r->events.empty());

    // Brings the total to 29999 + 1 = 30000 ms, the limit itself. Bytes that arrived in between do
    // not extend it, so the trickling load ends together with the silent one.
    clock.advance(1);
    ASSERT_TRUE(pumpUntil(allEnded));
    // The condition never holds, so this keeps pumping until its allowance is used up.
    pumpUntil([] { return false; }, 100);  // the late answer arrives meanwhile
    for (const auto& r : recorders) {
        EXPECT_EQ(r->events, (std::vector<std::string>{"httpStatus", "ioError"}));
        EXPECT_EQ(r->status, 0);
        EXPECT_NE(r->errorText.find("30000 ms"), std::string::npos) << r->errorText;
    }
}

TEST(UrlLoader, ListenersMayCloseReloadOrDestroyTheLoader)
{
    support::net::TempDir dir;
    const std::string path = dir.write("a.txt", "a");

    // Closed before the pass: nothing is sent for that load.
    UrlLoader closed;
    // Closes two kinds of pending outcome, a file that could be read and a refused scheme. The
    // recorder must stay empty for both.
    Recorder closedEvents(closed);
    closed.load(UrlRequest(path));
    closed.close();
    closed.load(UrlRequest("ftp://x/closed"));
    closed.close();

    // Destroyed by its own listener.
    auto doomed = std::make_unique<UrlLoader>();
    bool destroyed = false;
    // The closure still uses its captures after the reset, so the running listener has to stay
    // alive until it returns, even though the loader that held it is gone.
    doomed->addEventListener(UrlLoader::COMPLETE, [&](Event&) {
        doomed.reset();
        destroyed = true;
    });
    doomed->load(UrlRequest(path));

    // Reloaded by its own listener: the second outcome comes on a later pass.
    UrlLoader again;
    int completes = 0;
    // Reloads on the first completion only; without the count each outcome would start another
    // load and the test would not settle.
    again.addEventListener(UrlLoader::COMPLETE, [&](Event&) {
        if (++completes == 1) again.load(UrlRequest(path));
    });
    again.load(UrlRequest(path));

    ASSERT_TRUE(pumpUntil([&] { return destroyed && completes == 2; }));
    // Gives a wrongly repeated or revived outcome the chance to arrive before the counts are
    // checked.
    support::net::pumpIdle();
    EXPECT_TRUE(closedEvents.events.empty());
    EXPECT_EQ(completes, 2);
}

TEST(UrlLoader, AReloadByAnotherLoadersListenerIsNotAnsweredWithTheOldOutcome)
{
    support::net::TempDir dir;
    const std::string first = dir.write("first.txt", "first");
    const std::string second = dir.write("second.txt", "second");

    // Both move in one pass; a listener of the first one's progress sends the second elsewhere
    // before the second's old outcome is delivered. The new transfer may get the old handle.
    UrlLoader trigger, reloaded;
    // Keeps the text seen at each completion, so both a stale "first" and an extra outcome would
    // change the list.
    std::vector<std::string> texts;
    bool sent = false;
    reloaded.addEventListener(UrlLoader::COMPLETE, [&](Event&) { texts.push_back(reloaded.text()); });
    trigger.addEventListener(UrlLoader::PROGRESS, [&](Event&) {
        // Progress may be reported more than once; the exchange lets just the first report
        // redirect the other loader.
        if (!std::exchange(sent, true)) reloaded.load(UrlRequest(second));
    });
    trigger.load(UrlRequest(first));
    reloaded.load(UrlRequest(first));

    ASSERT_TRUE(pumpUntil([&] { return !texts.empty(); }));
    support::net::pumpIdle();
    EXPECT_EQ(texts, std::vector<std::string>{"second"});
}

TEST(UrlLoader, TheRuntimePumpDeliversOutcomesAndAThrowingListenerLosesNothing)
{
    support::net::TempDir dir;
    const std::string path = dir.write("a.txt", "a");
    platform::runtime::ManualClock clock;
    platform::runtime::Stage stage(100, 100);
    support::base::TraceLines capture;
    auto& traces = capture.lines;
    {
        // Here the runtime's own frames do the pumping, with no call to the test pump. The inner
        // scope ends this runtime before the next one is made.
        platform::runtime::Runtime runtime(clock, stage);
        UrlLoader throwing, quiet;
        // Loaded before the quiet one. Its exception must not leave stepFrame() or keep the other
        // loader's outcome from being delivered.
        throwing.addEventListener(UrlLoader::COMPLETE, [](Event&) { throw std::runtime_error("listener failed"); });
        int quietCompletes = 0;
        quiet.addEventListener(UrlLoader::COMPLETE, [&](Event&) { ++quietCompletes; });
        throwing.load(UrlRequest(path));
        quiet.load(UrlRequest(path));
        // The limit of 1000 frames turns a lost outcome into a failed expectation instead of an
        // endless loop.
        for (int pass = 0; pass < 1000 && quietCompletes == 0; ++pass) runtime.stepFrame();
        EXPECT_EQ(quietCompletes, 1);
    }
    {
        // A later runtime is served too, even at the address of the first.
        platform::runtime::Runtime runtime(clock, stage);
        UrlLoader loader;
        int completes = 0;
        loader.addEventListener(UrlLoader::COMPLETE, [&](Event&) { ++completes; });
        loader.load(UrlRequest(path));
        for (int pass = 0; pass < 1000 && completes == 0; ++pass) runtime.stepFrame();
        EXPECT_EQ(completes, 1);
    }
    ASSERT_FALSE(traces.empty());
    // The listener's exception is not swallowed: it ends up as the first captured trace line.
    // Searching backwards from position 0 tests whether the line starts with the prefix.
    EXPECT_EQ(traces[0].rfind("Error :: ", 0), 0u) << traces[0];
}
