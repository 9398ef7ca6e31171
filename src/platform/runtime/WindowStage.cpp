#include "platform/runtime/WindowStage.h"

#include "platform/base/CallbackFence.h"
#include "platform/base/Error.h"
#include "platform/textures/SdlGpuDevice.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace platform::runtime {

namespace {
SDL_SystemCursor systemCursorOf(MouseCursor cursor)
{
    switch (cursor) {
    case MouseCursor::Button:
    case MouseCursor::Hand: return SDL_SYSTEM_CURSOR_HAND;
    case MouseCursor::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// What the video system was pointed at, for the report that no window can be shown there.
std::string displayTried()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = SDL_getenv(name); value && *value)
            return std::string("no display answers at ") + name + "=" + value;
    return "DISPLAY is not set";
}

// SDL falls back on its own to drivers that draw nowhere; unless one of them was asked for,
// the player would get a game without a window and without a word.
bool drawsNowhere()
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((asked && *asked) || !driver) return false;
    return std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

}  // namespace

WindowStage::WindowStage(const std::string& title, int width, int height) : Stage(width, height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw base::Error(std::string("Cannot start the video system: ") + SDL_GetError());
    if (drawsNowhere()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw base::Error("cannot open a window: " + displayTried());
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!_window) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw base::Error("Cannot open the window: " + reason);
    }
    // Text input starts on with SDL's video system; the game opens it only for its input field.
    SDL_StopTextInput();
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0) setFullScreenSize(mode.w, mode.h);
    int w = width, h = height;
    SDL_GetWindowSize(_window, &w, &h);
    Stage::resize(w, h);
}

WindowStage::~WindowStage()
{
    if (_systemCursor) SDL_FreeCursor(_systemCursor);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window's renderer draws its picture as one texture-sized surface: a window larger than its
// largest texture crashes it, so the window is kept within that size.
void WindowStage::resize(int width, int height)
{
    const int largest = textures::SdlGpuDevice::maxTextureSizeOf(SDL_GetRenderer(_window));
    width = std::min(width, largest);
    height = std::min(height, largest);
    SDL_SetWindowSize(_window, width, height);
    SDL_GetWindowSize(_window, &width, &height);
    Stage::resize(width, height);
}

void WindowStage::setCursor(MouseCursor cursor)
{
    if (cursor == this->cursor() && _systemCursor) return;
    Stage::setCursor(cursor);
    SDL_Cursor* next = SDL_CreateSystemCursor(systemCursorOf(cursor));
    if (!next) return;
    SDL_SetCursor(next);
    if (_systemCursor) SDL_FreeCursor(_systemCursor);
    _systemCursor = next;
}

void WindowStage::startTextInput(TextListener listener, base::Rectangle area)
{
    Stage::startTextInput(std::move(listener), area);
    SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                  static_cast<int>(area.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void WindowStage::stopTextInput()
{
    Stage::stopTextInput();
    SDL_StopTextInput();
}

void WindowStage::pollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) base::CallbackFence::run([&] { handleEvent(event); });
}

}  // namespace platform::runtime
