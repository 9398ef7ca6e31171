#pragma once

#include "platform/runtime/Stage.h"

#include <SDL.h>

#include <string>

namespace platform::runtime {

// The stage over a resizable SDL window. Throws base::Error when no window can be made, or when
// SDL found no display and chose a driver that draws nowhere that nobody asked for. A resize, the
// player's included, keeps the window within the largest texture its renderer takes.
class WindowStage : public Stage {
public:
    WindowStage(const std::string& title, int width, int height);
    ~WindowStage() override;

    SDL_Window* window() const { return _window; }

    void resize(int width, int height) override;
    void setCursor(MouseCursor cursor) override;
    void startTextInput(TextListener listener, base::Rectangle area = {}) override;
    void stopTextInput() override;
    void pollEvents() override;

private:
    SDL_Window* _window = nullptr;
    SDL_Cursor* _systemCursor = nullptr;
};

}  // namespace platform::runtime
