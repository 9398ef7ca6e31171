#include "platform/textures/GpuContext.h"

#include "platform/textures/RootTexture.h"

#include <SDL.h>

#include <algorithm>

namespace platform::textures {

namespace {
GpuContext* g_current = nullptr;
}

GpuContext::GpuContext(SDL_Renderer* renderer) : _renderer(renderer)
{
    g_current = this;
}

GpuContext::~GpuContext()
{
    for (auto* root : std::vector<RootTexture*>(_roots))
        root->orphan();
    if (g_current == this)
        g_current = nullptr;
}

GpuContext* GpuContext::current()
{
    return g_current;
}

SDL_Texture* GpuContext::createNative(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    SDL_Texture* native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native)
        return nullptr;
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    fillNative(native, width, height, 0);
    return native;
}

void GpuContext::uploadNative(SDL_Texture* native, const BitmapData& data)
{
    if (!native || data.empty() || data.pixels.size() < size_t(data.width) * data.height * 4)
        return;
    int w = 0, h = 0;
    SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
    SDL_Rect area{0, 0, std::min(w, data.width), std::min(h, data.height)};
    SDL_UpdateTexture(native, &area, data.pixels.data(), data.width * 4);
}

void GpuContext::fillNative(SDL_Texture* native, int width, int height, uint32_t argb)
{
    if (!native)
        return;
    const uint8_t rgba[4] = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
        std::copy(rgba, rgba + 4, pixels.begin() + i);
    SDL_UpdateTexture(native, nullptr, pixels.data(), width * 4);
}

void GpuContext::destroyNative(SDL_Texture* native)
{
    if (native)
        SDL_DestroyTexture(native);
}

void GpuContext::simulateContextLoss()
{
    const auto roots = _roots;
    for (auto* root : roots)
        root->loseContext();
    for (auto* root : roots)
        root->recreate();
    // A handler may make or free textures; only call those still alive.
    for (auto* root : roots)
        if (std::find(_roots.begin(), _roots.end(), root) != _roots.end())
            root->restore();
}

void GpuContext::attach(RootTexture* root)
{
    _roots.push_back(root);
}

void GpuContext::detach(RootTexture* root)
{
    std::erase(_roots, root);
}

}  // namespace platform::textures
