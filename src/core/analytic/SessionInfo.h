#pragma once

#include <optional>
#include <string>

namespace core::analytic {

// Who the running app is to the analytics service.
class SessionInfo {
public:
    SessionInfo(std::string appVersion, std::string appId, std::string hostId,
                std::optional<std::string> sessionId = std::nullopt)
        : _appVersion(std::move(appVersion)),
          _appId(std::move(appId)),
          _hostId(std::move(hostId)),
          _sessionId(std::move(sessionId))
    {}

    const std::string& appVersion() const { return _appVersion; }
    const std::string& appId() const { return _appId; }
    const std::string& hostId() const { return _hostId; }
    // None: the client makes a new one.
    const std::optional<std::string>& sessionId() const { return _sessionId; }

private:
    std::string _appVersion;
    std::string _appId;
    std::string _hostId;
    std::optional<std::string> _sessionId;
};

}  // namespace core::analytic
