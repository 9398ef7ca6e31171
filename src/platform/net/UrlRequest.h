#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// What a UrlLoader fetches: a local path, a file: URL or an http(s) URL.
struct UrlRequest {
    std::string url;
    std::string method = "GET";
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string data;  // the body; sent when not empty or when the method is not GET

    UrlRequest() = default;
    UrlRequest(std::string url_) : url(std::move(url_)) {}  // NOLINT: a URL reads as a request
};

}  // namespace platform::net
