#pragma once

#include "core/analytic/IEnvironment.h"

#include <map>
#include <optional>
#include <string>

namespace trellan::analytics::sdk::impl::environment {

// The ids, counters and game-play contexts of a running session, kept as plain fields. Setting a
// context makes it current; clearing the current one leaves none current, and every context stays
// registered so that a late report of an ended game play still finds its own.
class EnvironmentState : public core::analytic::IEnvironment {
public:
    struct Identity {
        std::string SDK;
        std::string appVersion;
        std::string userId;
        std::string deviceId;
        std::string appId;
        std::string hostId;
        std::string appInstanceId;
        std::string sessionId;
    };

    explicit EnvironmentState(Identity identity);

    const std::string& userId() const override { return _identity.userId; }
    bool isOffline() const override { return _isOffline; }
    void setIsOffline(bool value) override { _isOffline = value; }
    const std::string& appVersion() const override { return _identity.appVersion; }
    const std::string& SDK() const override { return _identity.SDK; }
    const std::string& deviceId() const override { return _identity.deviceId; }
    const std::optional<std::string>& gamePlayId() const override { return _gamePlayId; }
    void setGamePlayContext(ContextPtr context) override;
    ContextPtr getGamePlayContext(const std::optional<std::string>& gamePlayId = std::nullopt) const override;
    void clearGamePlayContext(const std::string& gamePlayId) override;
    int eventNumber() const override { return _eventNumber; }
    void setEventNumber(int value) override { _eventNumber = value; }
    const std::string& appId() const override { return _identity.appId; }
    int stepNumber() const override { return _stepNumber; }
    void setStepNumber(int value) override { _stepNumber = value; }
    const std::string& hostId() const override { return _identity.hostId; }
    const std::string& appInstanceId() const override { return _identity.appInstanceId; }
    const std::string& sessionId() const override { return _identity.sessionId; }
    void setSessionId(std::string value) override { _identity.sessionId = std::move(value); }
    bool silentMode() const override { return _silentMode; }
    void setSilentMode(bool value) override { _silentMode = value; }

private:
    Identity _identity;
    bool _isOffline = false;
    bool _silentMode = false;
    int _eventNumber = 0;
    int _stepNumber = 0;
    std::optional<std::string> _gamePlayId = std::string();
    std::map<std::string, ContextPtr> _gameplays;
};

}  // namespace trellan::analytics::sdk::impl::environment
