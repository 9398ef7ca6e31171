#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// What a UrlLoader fetches: a local path, a file: URL or an http(s) URL.
struct UrlRequest {
    std::string url;
    std::string method = "GET";
    std::string contentType;  // when set, the one "Content-Type" sent: an added header of that name is dropped
    std::vector<std::pair<std::string, std::string>> headers;
    std::string data;  // the body; sent when not empty or when the method is not GET

    // http(s) only:
    bool followRedirects = true;  // false: a 3xx answer ends the load as an I/O error
    bool keepReply = true;        // false: the reply's bytes are dropped as they arrive
    int64_t timeoutMs = 0;        // above 0: the load ends as an I/O error this long after load(), on NetPump's clock
    // true: a new connection, closed after this request. libcurl sends a request again when a
    // reused connection dies before any answer; on a connection of its own it goes out once.
    bool freshConnection = false;

    UrlRequest() = default;
    UrlRequest(std::string url_) : url(std::move(url_)) {}  // NOLINT: a URL reads as a request
};

}  // namespace platform::net
