#pragma once

#include "core/analytic/SessionInfo.h"
#include "trellan/analytics/sdk/impl/environment/EnvironmentState.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::runtime {
class Stage;
}  // namespace platform::runtime

namespace trellan::analytics::sdk::impl::environment {

// The device and the running session as the client sees them. The user and device ids persist in
// "UserId.txt" and "DeviceId.txt" of the client's folder and are read (or made) while it is built.
class DeviceEnvironment : public EnvironmentState {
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
    std::string player() const override;

    // The language part of a locale name ("de_AT.UTF-8" gives "de").
    static std::string languageOf(const std::string& locale);

private:
    static Identity identityOf(const core::analytic::SessionInfo& sessionInfo,
                               const std::filesystem::path& storageFolder);

    core::analytic::WindowState _windowState = core::analytic::WindowState::Window();
    core::analytic::InputState _inputState;
    platform::runtime::Stage* _stage;
};

}  // namespace trellan::analytics::sdk::impl::environment
