/*
 * Owns an SDL renderer and, for headless runs, the surface under it; the window is borrowed and is
 * not destroyed here. Both factories and remake() get their renderer from makeRenderer(), which
 * chooses by whether a surface is given. Drawing happens outside, through renderer(), between
 * clear() and present(). Read-back asks the renderer for its current output size and pixels, and
 * savePng() builds on readPixels().
 */
#include "platform/render/RenderTarget.h"

#include <SDL_image.h>

#include <stdexcept>

namespace platform::render {

RenderTarget::RenderTarget(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : _renderer(renderer), _window(window), _surface(surface)
{
    // SDL blends untextured geometry by this renderer setting, which starts as no blending;
    // without it the alpha of plain quads would have no effect. remake() has to set it again on
    // the new renderer.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SDL_Renderer* RenderTarget::makeRenderer(SDL_Window* window, SDL_Surface* surface)
{
    if (surface) {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) throw std::runtime_error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        return renderer;
    }
    // No vsync: the runtime paces the frames, and two pacers would fight.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw std::runtime_error(std::string("Cannot make the window renderer: ") + SDL_GetError());
    return renderer;
}

std::unique_ptr<RenderTarget> RenderTarget::headless(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("Cannot make the headless surface: ") + SDL_GetError());
    try {
        return std::unique_ptr<RenderTarget>(new RenderTarget(makeRenderer(nullptr, surface), nullptr, surface));
    } catch (...) {
        // The surface is freed by a target's destructor, and no target exists yet when
        // makeRenderer() throws.
        SDL_FreeSurface(surface);
        throw;
    }
}

std::unique_ptr<RenderTarget> RenderTarget::forWindow(SDL_Window* window)
{
    return std::unique_ptr<RenderTarget>(new RenderTarget(makeRenderer(window, nullptr), window, nullptr));
}

void RenderTarget::remake()
{
    // A window takes one renderer at a time: the old one goes first.
    SDL_DestroyRenderer(_renderer);
    // makeRenderer() may throw; the null keeps the destructor from destroying the old renderer a
    // second time.
    _renderer = nullptr;
    _renderer = makeRenderer(_window, _surface);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

RenderTarget::~RenderTarget()
{
    // The software renderer draws into the surface, so it goes before the surface does.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

int RenderTarget::width() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int RenderTarget::height() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void RenderTarget::clear(uint32_t rgb)
{
    SDL_SetRenderDrawColor(_renderer, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255);
    SDL_RenderClear(_renderer);
}

void RenderTarget::present()
{
    SDL_RenderPresent(_renderer);
}

textures::BitmapData RenderTarget::readPixels() const
{
    textures::BitmapData data;
    data.width = width();
    data.height = height();
    data.pixels.resize(size_t(data.width) * data.height * 4);
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, in rows without padding:
    // 640 pixels take 2560 bytes. pixel() asks for ARGB8888 instead, a packed 32-bit value.
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, data.pixels.data(), data.width * 4);
    return data;
}

uint32_t RenderTarget::pixel(int x, int y) const
{
    SDL_Rect one{x, y, 1, 1};
    uint32_t value = 0;
    SDL_RenderReadPixels(_renderer, &one, SDL_PIXELFORMAT_ARGB8888, &value, 4);
    return value;
}

bool RenderTarget::savePng(const std::string& path) const
{
    textures::BitmapData data = readPixels();
    // The surface borrows the pixels of data, which therefore has to outlive it; SDL_FreeSurface
    // leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(data.pixels.data(), data.width, data.height, 32,
                                                              data.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace platform::render
