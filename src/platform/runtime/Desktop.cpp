/*
 * Reports the state of the window, the SDL library and the display, asking SDL anew on each call.
 */
#include "platform/runtime/Desktop.h"

#include "platform/runtime/WindowStage.h"

#include <SDL.h>

namespace platform::runtime {

WindowShape windowShapeOf(const Stage* stage)
{
    // The cast also gives null for a null stage, so the next test covers that case too.
    const auto* window = dynamic_cast<const WindowStage*>(stage);
    if (!window || !window->window()) return WindowShape::Normal;
    const Uint32 flags = SDL_GetWindowFlags(window->window());
    // Tested first, so a window with both flags set counts as minimised.
    if (flags & SDL_WINDOW_MINIMIZED) return WindowShape::Minimised;
    if (flags & SDL_WINDOW_MAXIMIZED) return WindowShape::Maximised;
    return WindowShape::Normal;
}

Version runtimeVersion()
{
    SDL_version version;
    SDL_GetVersion(&version);
    return {version.major, version.minor, version.patch};
}

std::optional<DisplaySize> desktopDisplaySize()
{
    SDL_DisplayMode mode;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(0, &mode) != 0) return std::nullopt;
    return DisplaySize{mode.w, mode.h};
}

}  // namespace platform::runtime
