#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support::net {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: it answers each path with the status and body
// it was given (404 for any other path) and keeps what it was asked. One request a connection.
class NetTestServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    NetTestServer();
    ~NetTestServer();

    void route(const std::string& path, Reply reply);
    // Answers the path's requests with the replies in turn; the last one answers from then on.
    void route(const std::string& path, std::vector<Reply> replies);
    std::string url(const std::string& path) const;  // "http://127.0.0.1:<port>" + path
    std::vector<Request> requests() const;

    // A port on which nothing listens, for refused connections.
    static int closedPort();

private:
    void serve();
    void answer(int client);

    int _listener = -1;
    int _port = 0;
    int _wake[2] = {-1, -1};
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, std::vector<Reply>> _routes;
    std::vector<Request> _requests;
};

}  // namespace support::net
