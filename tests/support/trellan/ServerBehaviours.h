#pragma once

#include "support/net/NetTestServer.h"

#include <ostream>
#include <string>
#include <vector>

namespace support::trellan {

// How a request to the collection service ends, as its sender sees it.
enum class Outcome {
    COMPLETE,      // "complete"
    DECLINE,       // "server_decline"
    ERROR,         // "error", as soon as the server has failed it
    TIMEOUT,       // "error" once the request has waited its time-out on the clock
    FAILED_START,  // "error" for a URL that cannot be loaded at all; no request reaches a server
};

inline std::string outcomeWord(Outcome outcome)
{
    switch (outcome) {
    case Outcome::COMPLETE: return "complete";
    case Outcome::DECLINE: return "server_decline";
    default: return "error";
    }
}

// Where a behaviour's requests go.
enum class Reach {
    SCRIPTED,       // the plain server, answering with the reply below
    HANGS_UP,       // the plain server, closing each connection as it accepts it
    DOWN,           // a port on which nothing listens
    BAD_URL,        // the base address below, which cannot be loaded
    TLS_UNTRUSTED,  // a TLS server whose certificate nobody trusts
};

struct ServerBehaviour {
    std::string name;
    Reach reach;
    support::net::NetTestServer::Reply reply;
    Outcome outcome;
    std::string baseAddress = {};  // BAD_URL only
};

inline void PrintTo(const ServerBehaviour& behaviour, std::ostream* out)
{
    *out << behaviour.name;
}

// Every behaviour of the collection service that the client must survive, with the one outcome
// it has to give. Each of them is run for every kind of request.
inline std::vector<ServerBehaviour> serverBehaviours()
{
    using Reply = support::net::NetTestServer::Reply;
    const std::string headers200 = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
    std::vector<ServerBehaviour> rows = {
        {"S1 refused", Reach::DOWN, {}, Outcome::ERROR},
        {"S2 closes without reading", Reach::HANGS_UP, {}, Outcome::ERROR},
        {"S2 closes after reading", Reach::SCRIPTED, Reply::closing(), Outcome::ERROR},
        {"S4 100 then 200", Reach::SCRIPTED,
         Reply::rawBytes("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"),
         Outcome::COMPLETE},
        {"S6 400", Reach::SCRIPTED, {400, "bad"}, Outcome::DECLINE},
        {"S7 403", Reach::SCRIPTED, {403, ""}, Outcome::DECLINE},
        {"S9 500", Reach::SCRIPTED, {500, "boom"}, Outcome::DECLINE},
        {"S11 slow 200", Reach::SCRIPTED, Reply{.status = 200, .delayMs = 150}, Outcome::COMPLETE},
        {"S11 slow 500", Reach::SCRIPTED, Reply{.status = 500, .delayMs = 150}, Outcome::DECLINE},
        {"S12 never answers", Reach::SCRIPTED, Reply::silent(), Outcome::TIMEOUT},
        {"S12 trickles", Reach::SCRIPTED, Reply::trickling(), Outcome::TIMEOUT},
        {"S13 200 with the body cut", Reach::SCRIPTED, Reply::rawBytes(headers200 + "{\"a\":"), Outcome::ERROR},
        {"S13 chunked without its last chunk", Reach::SCRIPTED,
         Reply::rawBytes("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n"), Outcome::ERROR},
        {"S15 cut in the status line", Reach::SCRIPTED, Reply::rawBytes("HTTP/1.1 20"), Outcome::ERROR},
        {"S15 500 without a blank line", Reach::SCRIPTED, Reply::rawBytes("HTTP/1.1 500 Internal Server Error\r\n"),
         Outcome::ERROR},
        {"S16 not HTTP", Reach::SCRIPTED, Reply::rawBytes("\x16\x03\x01 garbage\r\n\r\n"), Outcome::ERROR},
        {"S17 broken Content-Length", Reach::SCRIPTED,
         Reply::rawBytes("HTTP/1.1 200 OK\r\nContent-Length: abc\r\n\r\n{}"), Outcome::ERROR},
        {"S18 not JSON", Reach::SCRIPTED, {200, "<html>ok</html>"}, Outcome::COMPLETE},
        {"S18 binary", Reach::SCRIPTED, {200, std::string("\0\xff\x01\x02", 4)}, Outcome::COMPLETE},
        {"S18 very large", Reach::SCRIPTED, {200, std::string(4 << 20, 'x')}, Outcome::COMPLETE},
        {"S19 scheme foo", Reach::BAD_URL, {}, Outcome::FAILED_START, "foo://127.0.0.1/"},
        {"S19 malformed URL", Reach::BAD_URL, {}, Outcome::FAILED_START, "http://[127.0.0.1/"},
        {"S20 untrusted certificate", Reach::TLS_UNTRUSTED, {}, Outcome::ERROR},
    };
    for (int status : {200, 201, 202, 204})
        rows.push_back(
            {"S3 " + std::to_string(status), Reach::SCRIPTED, {status, status == 204 ? "" : "{}"}, Outcome::COMPLETE});
    for (int status : {301, 302, 303, 307, 308})
        rows.push_back({"S5 " + std::to_string(status), Reach::SCRIPTED,
                        Reply{.status = status, .headers = {{"Location", "/elsewhere"}}}, Outcome::ERROR});
    for (int status : {401, 404, 405, 408, 409, 410, 413, 415, 422, 429})
        rows.push_back({"S8 " + std::to_string(status), Reach::SCRIPTED, {status, ""}, Outcome::ERROR});
    for (int status : {501, 502, 503, 504, 599})
        rows.push_back({"S10 " + std::to_string(status), Reach::SCRIPTED, {status, ""}, Outcome::ERROR});
    for (int status : {400, 403, 500})
        rows.push_back({"S14 " + std::to_string(status) + " with the body cut", Reach::SCRIPTED,
                        Reply::rawBytes("HTTP/1.1 " + std::to_string(status) + " No\r\nContent-Length: 50\r\n\r\n{"),
                        Outcome::DECLINE});
    return rows;
}

}  // namespace support::trellan
