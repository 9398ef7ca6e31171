#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/UrlLoader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace trellan::analytics::sdk::impl {

// One request to the collection service, reduced to exactly one of the events "complete" (a 2xx
// answer), "server_decline" (the request failed after the status 400, 403 or 500) or "error"
// (any other status, none at all, a reply cut or broken, the time-out, a URL that cannot be
// loaded). The outcome always arrives on a later pump pass than send(). Redirects are not
// followed, the reply's body is dropped unread, and each request has a connection of its own, so
// it goes out once.
class HttpClient : public platform::events::EventDispatcher {
public:
    static inline const std::string COMPLETE = "complete";
    static inline const std::string SERVER_DECLINE = "server_decline";
    static inline const std::string ERROR = "error";
    static constexpr int OK = 200;
    static constexpr int Forbidden = 403;
    static constexpr int BadRequest = 400;
    static constexpr int InternalServerError = 500;
    static constexpr int64_t DEFAULT_REQUEST_TIMEOUT_MS = 30000;
    static inline const std::string CONTENT_TYPE = "application/json";

    explicit HttpClient(std::string requestUri, int64_t requestTimeoutMs = DEFAULT_REQUEST_TIMEOUT_MS);
    ~HttpClient() override { *_alive = false; }

    const std::string& serviceURL() const { return _serviceURL; }
    int currentHttpStatus() const { return _currentHttpStatus; }
    bool loading() const { return _webServiceLoader != nullptr; }

    void send(const std::string& message = "", const std::string& requestMethod = "POST");
    void destroy();  // drops the request in flight; no outcome follows

private:
    void onCallSecurityError(platform::events::Event& event);
    void onCallIOError(platform::events::Event& event);
    void onCallHTTPStatus(platform::events::Event& event);
    void onCallError();
    void onCallComplete(platform::events::Event& event);
    void releaseWebServiceCall();

    std::string _serviceURL;
    int64_t _requestTimeoutMs;
    std::unique_ptr<platform::net::UrlLoader> _webServiceLoader;
    int _currentHttpStatus = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace trellan::analytics::sdk::impl
