#pragma once

#include "core/analytic/IEnvironment.h"

#include <map>
#include <optional>
#include <string>

namespace support::trellan {

// An environment with fixed ids and plain fields, and the game-play contexts kept as the
// device's are: setting one makes it current, clearing the current one leaves none current and
// every context stays registered.
class FakeEnvironment : public ::core::analytic::IEnvironment {
public:
    static constexpr const char* APP_ID = "11111111-2222-4333-8444-555555555555";
    static constexpr const char* HOST_ID = "66666666-7777-4888-9999-aaaaaaaaaaaa";
    static constexpr const char* USER_ID = "0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b";
    static constexpr const char* DEVICE_ID = "c4d5e6f7-0819-4a2b-8c3d-4e5f60718293";
    static constexpr const char* APP_INSTANCE_ID = "9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d";
    static constexpr const char* SESSION_ID = "e1d2c3b4-a596-4878-9a6b-5c4d3e2f1a0b";

    ::core::analytic::WindowState windowState() override { return ::core::analytic::WindowState::Window(); }
    ::core::analytic::InputState inputState() const override { return ::core::analytic::InputState::Touch(); }
    ::core::analytic::ScreenOrientation screenOrientation() const override
    {
        return ::core::analytic::ScreenOrientation::Portrait();
    }
    std::string os() const override { return "Linux"; }
    std::string screenResolution() const override { return "1920x1080"; }
    std::string language() const override { return "en"; }
    const std::string& userId() const override { return _userId; }
    std::string player() const override { return "Desktop version=1"; }
    bool isOffline() const override { return _isOffline; }
    void setIsOffline(bool value) override { _isOffline = value; }
    const std::string& appVersion() const override { return _appVersion; }
    const std::string& SDK() const override { return _SDK; }
    const std::string& deviceId() const override { return _deviceId; }
    const std::optional<std::string>& gamePlayId() const override { return _gamePlayId; }
    void setGamePlayContext(ContextPtr context) override
    {
        _gamePlayId = context->gamePlayId();
        _contexts[context->gamePlayId()] = std::move(context);
    }
    ContextPtr getGamePlayContext(const std::optional<std::string>& gamePlayId = std::nullopt) const override
    {
        const auto& id = gamePlayId ? gamePlayId : _gamePlayId;
        if (!id) return nullptr;
        const auto found = _contexts.find(*id);
        return found == _contexts.end() ? nullptr : found->second;
    }
    void clearGamePlayContext(const std::string& gamePlayId) override
    {
        if (_gamePlayId == gamePlayId) _gamePlayId.reset();
    }
    int eventNumber() const override { return _eventNumber; }
    void setEventNumber(int value) override { _eventNumber = value; }
    const std::string& appId() const override { return _appId; }
    int stepNumber() const override { return _stepNumber; }
    void setStepNumber(int value) override { _stepNumber = value; }
    const std::string& hostId() const override { return _hostId; }
    const std::string& appInstanceId() const override { return _appInstanceId; }
    const std::string& sessionId() const override { return _sessionId; }
    void setSessionId(std::string value) override { _sessionId = std::move(value); }
    bool silentMode() const override { return _silentMode; }
    void setSilentMode(bool value) override { _silentMode = value; }

private:
    std::string _userId = USER_ID;
    std::string _appVersion = "v 0.1.2.0";
    std::string _SDK = "Device.Analytics.SDK v.1.4.14.0";
    std::string _deviceId = DEVICE_ID;
    std::string _appId = APP_ID;
    std::string _hostId = HOST_ID;
    std::string _appInstanceId = APP_INSTANCE_ID;
    std::string _sessionId = SESSION_ID;
    std::optional<std::string> _gamePlayId = std::string();
    std::map<std::string, ContextPtr> _contexts;
    bool _isOffline = false;
    bool _silentMode = false;
    int _eventNumber = 0;
    int _stepNumber = 0;
};

}  // namespace support::trellan
