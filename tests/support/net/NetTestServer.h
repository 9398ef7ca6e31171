#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace support::net {

// A scripted HTTP/1.1 server on 127.0.0.1 for tests. Each path answers its requests with the
// replies it was given, in turn (the last one answers from then on; 404 for any other path), and
// the server keeps every request it read. Each connection is served on a thread of its own and
// carries one request, so slow or silent replies do not hold up the others, unless a reply keeps
// it alive: then the connection reads its next request after that reply.
// Built UNTRUSTED_TLS, it only offers TLS with a self-signed certificate, which clients that
// verify certificates refuse: it reads no request.
class NetTestServer {
public:
    enum class Transport { PLAIN, UNTRUSTED_TLS };
    enum class Ending {
        REPLY,        // send the reply (cut at cutAt), then close
        CLOSE,        // read the request, close without a byte
        NEVER_REPLY,  // read the request, then hold the connection open and silent
        TRICKLE,      // read the request, then send the bytes of an endless header, one every 100 ms
    };
    struct Reply {
        int status = 200;
        std::string body = {};
        std::vector<std::pair<std::string, std::string>> headers = {};  // beside Content-Length
        int delayMs = 0;                                                // waited before answering
        std::size_t cutAt = std::string::npos;                          // bytes of the reply sent before the close
        std::optional<std::string> raw = {};                            // sent instead of a composed reply
        Ending ending = Ending::REPLY;
        bool keepAlive = false;  // REPLY only: no "Connection: close", and the connection stays open

        static Reply rawBytes(std::string bytes) { return Reply{.raw = std::move(bytes)}; }
        static Reply closing() { return Reply{.ending = Ending::CLOSE}; }
        static Reply silent() { return Reply{.ending = Ending::NEVER_REPLY}; }
        static Reply trickling() { return Reply{.ending = Ending::TRICKLE}; }
    };
    struct Request {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in order
        std::string body;
        int connection = 0;  // which connection carried it: 1, 2, ... in the order they were accepted

        std::string header(const std::string& lowerName) const;  // the first one's value, or ""
        int headerCount(const std::string& lowerName) const;
    };

    explicit NetTestServer(Transport transport = Transport::PLAIN);
    ~NetTestServer();
    NetTestServer(const NetTestServer&) = delete;
    NetTestServer& operator=(const NetTestServer&) = delete;

    void route(const std::string& path, Reply reply);
    // Answers the path's requests with the replies in turn; the last one answers from then on.
    void route(const std::string& path, std::vector<Reply> replies);
    std::string url(const std::string& path) const;  // "http(s)://127.0.0.1:<port>" + path
    std::vector<Request> requests() const;
    std::size_t requestCount() const;

    // Down (connections refused) or up again on the same port.
    void setListening(bool listening);
    // While set, every connection is closed as soon as it is accepted, before a byte is read.
    void setHangingUp(bool hangingUp) { _hangingUp = hangingUp; }

    // A port on which nothing listens, for refused connections.
    static int closedPort();

private:
    void serve();
    void applyListening();
    void serveConnection(int client, int connection);
    bool readRequest(int client, Request& request);
    Reply replyFor(const Request& request);
    bool waitOrStop(int ms);  // false once the server stops

    void handshake(int client);

    Transport _transport;
    void* _tls = nullptr;  // the TLS context of UNTRUSTED_TLS
    int _listener = -1;
    int _port = 0;
    int _wake[2] = {-1, -1};
    bool _stopping = false;
    std::atomic<bool> _hangingUp = false;
    int _accepted = 0;
    std::optional<bool> _listenWanted;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, std::vector<Reply>> _routes;
    std::vector<Request> _requests;
    std::vector<std::thread> _connections;
};

}  // namespace support::net
