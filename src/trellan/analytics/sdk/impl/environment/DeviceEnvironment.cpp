#include "trellan/analytics/sdk/impl/environment/DeviceEnvironment.h"

#include "platform/crypto/Guid.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/WindowStage.h"
#include "trellan/analytics/sdk/impl/environment/IdentityFile.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>

namespace trellan::analytics::sdk::impl::environment {

using core::analytic::InputState;
using core::analytic::ScreenOrientation;
using core::analytic::WindowState;

DeviceEnvironment::DeviceEnvironment(const core::analytic::SessionInfo& sessionInfo, platform::runtime::Stage* stage,
                                     std::optional<InputState> inputState, const std::filesystem::path& storageFolder)
    : _SDK(std::string(SDK_PREFIX) + CLIENT_VERSION),
      _appInstanceId(platform::crypto::Guid::create()),
      _sessionId(sessionInfo.sessionId().value_or(platform::crypto::Guid::create())),
      _appId(sessionInfo.appId()),
      _hostId(sessionInfo.hostId()),
      _inputState(inputState.value_or(InputState::Undefined())),
      _stage(stage)
{
    const auto folder = storageFolder / WORKING_FOLDER;
    _userId = IdentityFile::determine(folder, USER_ID, platform::crypto::Guid::create);
    _deviceId = IdentityFile::determine(folder, DEVICE_ID, platform::crypto::Guid::create);
    _appVersion = sessionInfo.appVersion();
}

WindowState DeviceEnvironment::windowState()
{
    _windowState = WindowState::Window();
    if (const auto* window = dynamic_cast<platform::runtime::WindowStage*>(_stage); window && window->window()) {
        const Uint32 flags = SDL_GetWindowFlags(window->window());
        if (flags & SDL_WINDOW_MINIMIZED)
            _windowState = WindowState::Snapped();
        else if (flags & SDL_WINDOW_MAXIMIZED)
            _windowState = WindowState::Filled();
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
    if (::uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::string DeviceEnvironment::screenResolution() const
{
    int width = 0;
    int height = 0;
    if (_stage) {
        width = _stage->fullScreenWidth();
        height = _stage->fullScreenHeight();
    } else if (SDL_DisplayMode mode; SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    }
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string DeviceEnvironment::language() const
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return languageOf(value);
    return "";
}

std::string DeviceEnvironment::languageOf(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

std::string DeviceEnvironment::player() const
{
    // Our runtime is SDL: its version is the one the player runs on.
    SDL_version version;
    SDL_GetVersion(&version);
    return std::string(RUNTIME_TYPE) + " version=" + std::to_string(version.major) + "." +
           std::to_string(version.minor) + "." + std::to_string(version.patch);
}

void DeviceEnvironment::setGamePlayContext(ContextPtr context)
{
    if (!context) return;
    _gamePlayId = context->gamePlayId();
    _gameplays[context->gamePlayId()] = std::move(context);
}

DeviceEnvironment::ContextPtr DeviceEnvironment::getGamePlayContext(const std::optional<std::string>& gamePlayId) const
{
    const auto& id = gamePlayId ? gamePlayId : _gamePlayId;
    if (!id) return nullptr;
    const auto found = _gameplays.find(*id);
    return found == _gameplays.end() ? nullptr : found->second;
}

void DeviceEnvironment::clearGamePlayContext(const std::string& gamePlayId)
{
    if (_gamePlayId == gamePlayId) _gamePlayId.reset();
}

}  // namespace trellan::analytics::sdk::impl::environment
