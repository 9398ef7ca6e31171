#pragma once

#include "platform/textures/BitmapData.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace platform::render {

// Where frames go: a window's renderer, or a software renderer on an in-memory surface for
// headless runs. Either can be read back and saved as PNG, and made again after a reset of the
// graphics device.
class RenderTarget {
public:
    // Throws std::runtime_error when SDL cannot make the renderer.
    static std::unique_ptr<RenderTarget> headless(int width, int height);
    static std::unique_ptr<RenderTarget> forWindow(SDL_Window* window);

    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    SDL_Renderer* renderer() const { return _renderer; }
    int width() const;
    int height() const;
    bool isHeadless() const { return _surface != nullptr; }

    // Destroys the renderer and makes a new one for the same window or surface; the textures of
    // the old one must be freed first. Throws std::runtime_error when SDL cannot make it.
    void remake();

    void clear(uint32_t rgb);
    void present();
    // The pixels of the last frame drawn.
    textures::BitmapData readPixels() const;
    // 0xAARRGGBB of one pixel.
    uint32_t pixel(int x, int y) const;
    // False when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    RenderTarget(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);

    static SDL_Renderer* makeRenderer(SDL_Window* window, SDL_Surface* surface);

    SDL_Renderer* _renderer;
    SDL_Window* _window;
    SDL_Surface* _surface;
};

}  // namespace platform::render
