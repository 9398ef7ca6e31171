/*
 * Serves scripted HTTP replies over loopback sockets, with one thread that accepts and one more
 * for each connection it serves. The accepting thread sleeps in poll() on the listener and a pipe,
 * and a byte written to the pipe tells it to stop or to open or close the listener. A connection
 * thread reads a request, has it recorded and matched to a reply, and acts out that reply's
 * ending. The mutex guards the routes, the recorded requests and the stop flag, and the condition
 * variable cuts waits short when the server stops.
 */
#include "support/net/NetTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace support::net {

namespace {
constexpr int POLL_SLICE_MS = 20;  // how often a waiting connection looks whether the server stops
constexpr int TRICKLE_PERIOD_MS = 100;

// The port goes in and comes out: with 0 the kernel picks a free one and getsockname() reports it,
// while any other number is bound as given.
int listenOnLoopback(int& port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    // Lets the same port be bound again while old connections on it still linger, which reopening
    // the listener depends on.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 64) != 0)
        throw std::runtime_error("test server: cannot listen");
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

std::string statusText(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A certificate for 127.0.0.1 signed by itself, so no client trusts it.
SSL_CTX* untrustedTlsContext()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // X.509 versions count from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    // The certificate is valid from an hour ago to an hour ahead, so a small clock difference does
    // not make it invalid by date.
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, cert);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to the certificate and key, so these two can be
    // released here.
    X509_free(cert);
    EVP_PKEY_free(key);
    return context;
}

std::string lower(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 may be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// MSG_NOSIGNAL makes a write to a client that has gone fail quietly instead of raising SIGPIPE,
// which would end the test process.
void sendAll(int client, const std::string& bytes)
{
    (void)!send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string composed(const NetTestServer::Reply& reply)
{
    if (reply.raw) return *reply.raw;
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + statusText(reply.status) + "\r\n";
    bool hasLength = false;
    for (const auto& [name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
        // A scripted length or transfer encoding replaces the computed one, so a test can announce
        // a length that does not match the body.
        hasLength = hasLength || lower(name) == "content-length" || lower(name) == "transfer-encoding";
    }
    if (!hasLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.keepAlive) out += "Connection: close\r\n";
    return out + "\r\n" + reply.body;
}
}  // namespace

// Stored names are already in lower case and are compared exactly, so a name passed with capitals
// finds nothing.
std::string NetTestServer::Request::header(const std::string& lowerName) const
{
    for (const auto& [name, value] : headers)
        if (name == lowerName) return value;
    return {};
}

int NetTestServer::Request::headerCount(const std::string& lowerName) const
{
    return static_cast<int>(
        std::count_if(headers.begin(), headers.end(), [&](const auto& field) { return field.first == lowerName; }));
}

NetTestServer::NetTestServer(Transport transport) : _transport(transport)
{
    if (_transport == Transport::UNTRUSTED_TLS) _tls = untrustedTlsContext();
    _listener = listenOnLoopback(_port);
    if (pipe(_wake) != 0) throw std::runtime_error("test server: no pipe");
    // The thread starts last because serve() uses the listener and the pipe from its first step.
    _thread = std::thread([this] { serve(); });
}

// The stop flag is set under the lock so that no waiting connection misses it, and the byte 's'
// wakes the accepting thread. That thread is joined first, because it adds to _connections and the
// list must not grow while it is walked. The sockets and the TLS context go last, once no thread
// uses them.
NetTestServer::~NetTestServer()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    const char stop = 's';
    (void)!write(_wake[1], &stop, 1);
    _thread.join();
    for (auto& connection : _connections) connection.join();
    if (_listener >= 0) close(_listener);
    close(_wake[0]);
    close(_wake[1]);
    SSL_CTX_free(static_cast<SSL_CTX*>(_tls));
}

void NetTestServer::route(const std::string& path, Reply reply)
{
    route(path, std::vector<Reply>{std::move(reply)});
}

void NetTestServer::route(const std::string& path, std::vector<Reply> replies)
{
    std::lock_guard lock(_mutex);
    // Replaces whatever was left of the path's earlier replies; an empty list makes the path
    // answer 404.
    _routes[path] = std::move(replies);
}

std::string NetTestServer::url(const std::string& path) const
{
    const char* scheme = _transport == Transport::UNTRUSTED_TLS ? "https" : "http";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<NetTestServer::Request> NetTestServer::requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

std::size_t NetTestServer::requestCount() const
{
    std::lock_guard lock(_mutex);
    return _requests.size();
}

void NetTestServer::setListening(bool listening)
{
    std::unique_lock lock(_mutex);
    _listenWanted = listening;
    const char change = 'l';
    (void)!write(_wake[1], &change, 1);
    // Returns only when the accepting thread has made the change, so a test can connect or expect
    // a refusal right away. Waiting releases the mutex, which applyListening() needs.
    _changed.wait(lock, [this] { return !_listenWanted; });
}

int NetTestServer::closedPort()
{
    int port = 0;
    close(listenOnLoopback(port));
    return port;
}

// The listener is opened and closed on the serving thread only, so it is never polled while closed.
void NetTestServer::applyListening()
{
    std::lock_guard lock(_mutex);
    if (!_listenWanted) return;
    // Reopening passes the port found at the first start, so addresses already given out by url()
    // stay valid. Asking for the state already in force changes nothing.
    if (*_listenWanted && _listener < 0) _listener = listenOnLoopback(_port);
    if (!*_listenWanted && _listener >= 0) {
        close(_listener);
        _listener = -1;
    }
    // Emptying the wish is the sign that setListening() waits for.
    _listenWanted.reset();
    _changed.notify_all();
}

void NetTestServer::serve()
{
    for (;;) {
        pollfd fds[2] = {{_wake[0], POLLIN, 0}, {_listener, POLLIN, 0}};
        // With the listener closed, only the pipe is polled, and the second entry keeps its zero
        // revents.
        if (poll(fds, _listener >= 0 ? 2 : 1, -1) < 0) continue;
        if (fds[0].revents & POLLIN) {
            char why = 0;
            (void)!read(_wake[0], &why, 1);
            if (why == 's') return;
            applyListening();
            // Polls afresh, because applyListening() may have closed the listener that fds still
            // names.
            continue;
        }
        if (fds[1].revents & POLLIN) {
            const int client = accept(_listener, nullptr, nullptr);
            if (client < 0) continue;
            // Happens before a number is given out, so connections hung up on do not count in
            // Request::connection.
            if (_hangingUp) {
                close(client);
                continue;
            }
            std::lock_guard lock(_mutex);
            // The number is taken here on the accepting thread, not inside the new one, so numbers
            // follow the order of acceptance. The new thread owns the socket and closes it however
            // serveConnection() returns.
            _connections.emplace_back([this, client, connection = ++_accepted] {
                serveConnection(client, connection);
                close(client);
            });
        }
    }
}

// True when the full time passed, false when the server stops; with 0 it merely checks the stop
// flag.
bool NetTestServer::waitOrStop(int ms)
{
    std::unique_lock lock(_mutex);
    return !_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _stopping; });
}

bool NetTestServer::readRequest(int client, Request& request)
{
    std::string in;
    char chunk[4096];
    size_t headerEnd = std::string::npos;
    size_t length = 0;
    // Reads until the head, its four-byte blank line and the announced body are in: a 60-byte head
    // with Content-Length 5 needs 69 bytes. Without that header the body counts as empty.
    while (headerEnd == std::string::npos || in.size() < headerEnd + 4 + length) {
        pollfd fd{client, POLLIN, 0};
        if (poll(&fd, 1, POLL_SLICE_MS) == 0) {
            if (!waitOrStop(0)) return false;
            continue;
        }
        const ssize_t got = recv(client, chunk, sizeof chunk, 0);
        // The client closed or the read failed; a request cut off this way is not recorded.
        if (got <= 0) return false;
        in.append(chunk, static_cast<size_t>(got));
        // Searches the whole buffer, so a blank line split between two reads is still found.
        if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = lower(in.substr(0, headerEnd));
            if (auto at = head.find("content-length:"); at != std::string::npos)
                length = std::stoul(head.substr(at + 15));
        }
    }

    const std::string head = in.substr(0, headerEnd);
    const auto firstLine = head.find("\r\n");
    const std::string line = head.substr(0, firstLine);
    request.method = line.substr(0, line.find(' '));
    // The path lies between the first and last space: "GET /a?b=1 HTTP/1.1" gives the six
    // characters "/a?b=1", query included.
    request.path = line.substr(request.method.size() + 1, line.rfind(' ') - request.method.size() - 1);
    // Here at stands on the line break before a field, hence the steps of 2. The last field has no
    // break after it, so next becomes npos and ends the loop.
    for (size_t at = firstLine; at != std::string::npos && at < head.size();) {
        const size_t next = head.find("\r\n", at + 2);
        const std::string field = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        if (auto colon = field.find(':'); colon != std::string::npos) {
            const auto valueAt = field.find_first_not_of(' ', colon + 1);
            request.headers.emplace_back(lower(field.substr(0, colon)),
                                         valueAt == std::string::npos ? "" : field.substr(valueAt));
        }
        at = next;
    }
    request.body = in.substr(headerEnd + 4, length);
    return true;
}

NetTestServer::Reply NetTestServer::replyFor(const Request& request)
{
    std::lock_guard lock(_mutex);
    // Recorded before any answer is sent and also for paths without a route, so a client holding
    // its reply can count on its request being listed.
    _requests.push_back(request);
    const std::string path = request.path.substr(0, request.path.find('?'));
    auto found = _routes.find(path);
    if (found == _routes.end() || found->second.empty()) return {404, "not found"};
    auto& replies = found->second;
    Reply reply = replies.front();
    // The last reply is kept: a script of A, B answers A, B, B and so on.
    if (replies.size() > 1) replies.erase(replies.begin());
    return reply;
}

void NetTestServer::handshake(int client)
{
    const timeval limit{2, 0};  // a client that stalls the handshake does not hold the server
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* tls = SSL_new(static_cast<SSL_CTX*>(_tls));
    SSL_set_fd(tls, client);
    // The result does not matter, since the connection ends either way. SSL_free() leaves the
    // socket open, and the connection's thread closes it.
    SSL_accept(tls);
    SSL_free(tls);
}

void NetTestServer::serveConnection(int client, int connection)
{
    if (_tls) {
        handshake(client);
        return;
    }
    for (bool open = true; open;) {
        Request request;
        request.connection = connection;
        if (!readRequest(client, request)) return;
        const Reply reply = replyFor(request);
        if (reply.delayMs > 0 && !waitOrStop(reply.delayMs)) return;
        switch (reply.ending) {
        case Ending::CLOSE: return;
        case Ending::NEVER_REPLY:
            while (waitOrStop(POLL_SLICE_MS)) {}
            return;
        case Ending::TRICKLE:
            // The header line is never finished, so the client keeps receiving bytes without
            // reaching the end of the head.
            sendAll(client, "HTTP/1.1 200 OK\r\nX-Slow: ");
            while (waitOrStop(TRICKLE_PERIOD_MS)) sendAll(client, "z");
            return;
        case Ending::REPLY: {
            const std::string out = composed(reply);
            // The cut counts from the status line on, so cutAt 10 sends just "HTTP/1.1 2"; the
            // default npos sends everything.
            sendAll(client, out.substr(0, std::min(reply.cutAt, out.size())));
            open = reply.keepAlive;
            break;
        }
        }
    }
}

}  // namespace support::net
