#pragma once

#include "core/analytic/IEnvironment.h"
#include "core/analytic/SessionInfo.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform::runtime {
class Stage;
}  // namespace platform::runtime

namespace trellan::analytics::sdk::impl::environment {

// The device and the running session as the client sees them. The user and device ids persist in
// "UserId.txt" and "DeviceId.txt" of the client's folder and are read (or made) while it is built.
class DeviceEnvironment : public core::analytic::IEnvironment {
public:
    static constexpr const char* SDK_PREFIX = "Device.Analytics.SDK v.";
    static constexpr const char* CLIENT_VERSION = "1.4.14.0";
    static constexpr const char* WORKING_FOLDER = "AnalyticsEvents";
    static constexpr const char* USER_ID = "UserId";
    static constexpr const char* DEVICE_ID = "DeviceId";
    static constexpr const char* RUNTIME_TYPE = "Desktop";

    // storageFolder: the app storage folder (the identity files lie in its WORKING_FOLDER).
    DeviceEnvironment(const core::analytic::SessionInfo& sessionInfo, platform::runtime::Stage* stage,
                      std::optional<core::analytic::InputState> inputState, const std::filesystem::path& storageFolder);

    core::analytic::WindowState windowState() override;
    core::analytic::InputState inputState() const override { return _inputState; }
    core::analytic::ScreenOrientation screenOrientation() const override;
    std::string os() const override;
    std::string screenResolution() const override;
    std::string language() const override;
    const std::string& userId() const override { return _userId; }
    std::string player() const override;
    bool isOffline() const override { return _isOffline; }
    void setIsOffline(bool value) override { _isOffline = value; }
    const std::string& appVersion() const override { return _appVersion; }
    const std::string& SDK() const override { return _SDK; }
    const std::string& deviceId() const override { return _deviceId; }
    const std::optional<std::string>& gamePlayId() const override { return _gamePlayId; }
    void setGamePlayContext(ContextPtr context) override;
    ContextPtr getGamePlayContext(const std::optional<std::string>& gamePlayId = std::nullopt) const override;
    void clearGamePlayContext(const std::string& gamePlayId) override;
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

    void setAppVersion(std::string value) { _appVersion = std::move(value); }
    void setSDK(std::string value) { _SDK = std::move(value); }

    // The language part of a locale name ("de_AT.UTF-8" gives "de").
    static std::string languageOf(const std::string& locale);

private:
    bool _isOffline = false;
    std::string _SDK;
    std::string _userId;
    std::string _deviceId;
    std::string _appVersion;
    std::optional<std::string> _gamePlayId = std::string();
    std::string _appInstanceId;
    std::string _sessionId;
    std::string _appId;
    std::string _hostId;
    int _stepNumber = 0;
    int _eventNumber = 0;
    bool _silentMode = false;
    core::analytic::WindowState _windowState = core::analytic::WindowState::Window();
    core::analytic::InputState _inputState;
    platform::runtime::Stage* _stage;
    std::map<std::string, ContextPtr> _gameplays;
};

}  // namespace trellan::analytics::sdk::impl::environment
