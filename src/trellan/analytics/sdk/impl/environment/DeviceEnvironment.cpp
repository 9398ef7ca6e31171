/*
 * Answers questions about the machine, the window and the session. The ids are settled once, in
 * identityOf, and handed to the EnvironmentState base, whose getters return them. Window state,
 * resolution, system, language and player are worked out anew at each call.
 */
#include "trellan/analytics/sdk/impl/environment/DeviceEnvironment.h"

#include "platform/crypto/Guid.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/Stage.h"
#include "trellan/analytics/sdk/impl/environment/IdentityFile.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace trellan::analytics::sdk::impl::environment {

using core::analytic::InputState;
using core::analytic::ScreenOrientation;
using core::analytic::WindowState;

DeviceEnvironment::DeviceEnvironment(const core::analytic::SessionInfo& sessionInfo, platform::runtime::Stage* stage,
                                     std::optional<InputState> inputState, const std::filesystem::path& storageFolder)
    : EnvironmentState(identityOf(sessionInfo, storageFolder)),
      _inputState(inputState.value_or(InputState::Undefined())),
      _stage(stage)
{}

// Static because its result is an argument to the base constructor: it runs before the members of
// this class exist and so must use only its parameters.
EnvironmentState::Identity DeviceEnvironment::identityOf(const core::analytic::SessionInfo& sessionInfo,
                                                         const std::filesystem::path& storageFolder)
{
    const auto folder = storageFolder / WORKING_FOLDER;
    Identity identity;
    identity.SDK = std::string(SDK_PREFIX) + CLIENT_VERSION;
    identity.appVersion = sessionInfo.appVersion();
    // The generator is passed as a function, so a new GUID is made only when the file yields no
    // usable id.
    identity.userId = IdentityFile::determine(folder, USER_ID, platform::crypto::Guid::create);
    identity.deviceId = IdentityFile::determine(folder, DEVICE_ID, platform::crypto::Guid::create);
    identity.appId = sessionInfo.appId();
    identity.hostId = sessionInfo.hostId();
    // Made anew for each object and not stored, so unlike the user and device ids it differs from
    // one start to the next.
    identity.appInstanceId = platform::crypto::Guid::create();
    // The argument of value_or is evaluated either way; when the session already has an id, the
    // fresh GUID is simply discarded.
    identity.sessionId = sessionInfo.sessionId().value_or(platform::crypto::Guid::create());
    return identity;
}

WindowState DeviceEnvironment::windowState()
{
    // There is no default branch: a shape outside these three would leave the state of the
    // previous call, or Window at first.
    switch (platform::runtime::windowShapeOf(_stage)) {
    case platform::runtime::WindowShape::Minimised: _windowState = WindowState::Snapped(); break;
    case platform::runtime::WindowShape::Maximised: _windowState = WindowState::Filled(); break;
    case platform::runtime::WindowShape::Normal: _windowState = WindowState::Window(); break;
    }
    return _windowState;
}

ScreenOrientation DeviceEnvironment::screenOrientation() const
{
    // A desktop display stands upright.
    return ScreenOrientation::Portrait();
}

std::string DeviceEnvironment::os() const
{
    utsname name{};
    // uname returns non-zero on failure, and the fields of name are then not used.
    if (::uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::string DeviceEnvironment::screenResolution() const
{
    int width = 0;
    int height = 0;
    // The stage takes precedence over the desktop display. With neither at hand both numbers stay
    // 0 and the result is "0x0".
    if (_stage) {
        width = _stage->fullScreenWidth();
        height = _stage->fullScreenHeight();
    } else if (const auto display = platform::runtime::desktopDisplaySize()) {
        width = display->width;
        height = display->height;
    }
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string DeviceEnvironment::language() const
{
    // Follows the POSIX precedence, where LC_ALL overrides LC_MESSAGES and that overrides LANG. A
    // variable that is set but empty counts as unset, so the search goes on.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return languageOf(value);
    return "";
}

std::string DeviceEnvironment::languageOf(const std::string& locale)
{
    // Without a separator find_first_of gives npos and substr returns the whole name: "C" stays
    // "C", while "de@euro" gives "de".
    return locale.substr(0, locale.find_first_of("_.@"));
}

std::string DeviceEnvironment::player() const
{
    // Our runtime is SDL: its version is the one the player runs on.
    const platform::runtime::Version version = platform::runtime::runtimeVersion();
    return std::string(RUNTIME_TYPE) + " version=" + std::to_string(version.major) + "." +
           std::to_string(version.minor) + "." + std::to_string(version.patch);
}

}  // namespace trellan::analytics::sdk::impl::environment
