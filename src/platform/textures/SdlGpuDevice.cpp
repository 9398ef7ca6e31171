#include "platform/textures/SdlGpuDevice.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform::textures {

namespace {
// The software renderer states no limit; a side beyond this would only exhaust memory.
constexpr int UNSTATED_MAX_TEXTURE_SIZE = 16384;

int maxSideOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return UNSTATED_MAX_TEXTURE_SIZE;
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    return side > 0 ? side : UNSTATED_MAX_TEXTURE_SIZE;
}
}  // namespace

SdlGpuDevice::SdlGpuDevice(SDL_Renderer* renderer) : _renderer(renderer), _maxTextureSize(maxSideOf(renderer)) {}

SDL_Texture* SdlGpuDevice::createTexture(int width, int height)
{
    if (width <= 0 || height <= 0 || width > _maxTextureSize || height > _maxTextureSize) return nullptr;
    SDL_Texture* native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native) return nullptr;
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    fill(native, width, height, 0);
    return native;
}

void SdlGpuDevice::upload(SDL_Texture* native, const BitmapData& data)
{
    if (!native || data.empty() || data.pixels.size() < size_t(data.width) * data.height * 4) return;
    int w = 0, h = 0;
    SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
    SDL_Rect area{0, 0, std::min(w, data.width), std::min(h, data.height)};
    SDL_UpdateTexture(native, &area, data.pixels.data(), data.width * 4);
}

void SdlGpuDevice::fill(SDL_Texture* native, int width, int height, uint32_t argb)
{
    if (!native) return;
    const uint8_t rgba[4] = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy(rgba, rgba + 4, pixels.begin() + i);
    SDL_UpdateTexture(native, nullptr, pixels.data(), width * 4);
}

void SdlGpuDevice::destroy(SDL_Texture* native)
{
    if (native) SDL_DestroyTexture(native);
}

}  // namespace platform::textures
