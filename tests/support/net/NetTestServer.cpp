#include "support/net/NetTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace support::net {

namespace {
int listenOnLoopback(int& port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0)
        throw std::runtime_error("test server: cannot listen");
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

std::string statusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}
}  // namespace

NetTestServer::NetTestServer()
{
    _listener = listenOnLoopback(_port);
    if (pipe(_wake) != 0) throw std::runtime_error("test server: no pipe");
    _thread = std::thread([this] { serve(); });
}

NetTestServer::~NetTestServer()
{
    const char stop = 1;
    (void)!write(_wake[1], &stop, 1);
    _thread.join();
    close(_listener);
    close(_wake[0]);
    close(_wake[1]);
}

void NetTestServer::route(const std::string& path, Reply reply)
{
    route(path, std::vector<Reply>{std::move(reply)});
}

void NetTestServer::route(const std::string& path, std::vector<Reply> replies)
{
    std::lock_guard lock(_mutex);
    _routes[path] = std::move(replies);
}

std::string NetTestServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<NetTestServer::Request> NetTestServer::requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

int NetTestServer::closedPort()
{
    int port = 0;
    close(listenOnLoopback(port));
    return port;
}

void NetTestServer::serve()
{
    for (;;) {
        pollfd fds[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        if (fds[0].revents & POLLIN) {
            const int client = accept(_listener, nullptr, nullptr);
            if (client >= 0) {
                answer(client);
                close(client);
            }
        }
    }
}

void NetTestServer::answer(int client)
{
    std::string in;
    char chunk[4096];
    size_t headerEnd = std::string::npos;
    size_t length = 0;
    for (;;) {
        if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + length) break;
        const ssize_t got = recv(client, chunk, sizeof chunk, 0);
        if (got <= 0) return;
        in.append(chunk, static_cast<size_t>(got));
        if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
            std::string lower = in.substr(0, headerEnd);
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            if (auto at = lower.find("content-length:"); at != std::string::npos)
                length = std::stoul(lower.substr(at + 15));
        }
    }

    Request request;
    const std::string head = in.substr(0, headerEnd);
    const auto firstLine = head.find("\r\n");
    const std::string line = head.substr(0, firstLine);
    request.method = line.substr(0, line.find(' '));
    request.path = line.substr(request.method.size() + 1, line.rfind(' ') - request.method.size() - 1);
    for (size_t at = firstLine; at != std::string::npos && at < head.size();) {
        const size_t next = head.find("\r\n", at + 2);
        const std::string field = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        if (auto colon = field.find(':'); colon != std::string::npos) {
            std::string name = field.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            request.headers[name] = field.substr(field.find_first_not_of(' ', colon + 1));
        }
        at = next;
    }
    request.body = in.substr(headerEnd + 4, length);

    Reply reply{404, "not found"};
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
        const std::string path = request.path.substr(0, request.path.find('?'));
        if (auto found = _routes.find(path); found != _routes.end() && !found->second.empty()) {
            auto& replies = found->second;
            reply = replies.front();
            if (replies.size() > 1) replies.erase(replies.begin());
        }
    }
    const std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + statusText(reply.status) +
                            "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + reply.body;
    (void)!send(client, out.data(), out.size(), MSG_NOSIGNAL);
}

}  // namespace support::net
