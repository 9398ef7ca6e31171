/*
 * Makes, writes and frees static SDL textures for one renderer. New textures are cleared through
 * fill, and both fill and upload write with SDL_UpdateTexture. Changes are counted in a single
 * counter shared by all devices, so it tells that something changed but not which texture.
 */
#include "platform/textures/SdlGpuDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace platform::textures {

namespace {
// The software renderer states no limit; a side beyond this would only exhaust memory.
constexpr int UNSTATED_MAX_TEXTURE_SIZE = 16384;
constexpr int FILL_BAND_PIXELS = 1 << 16;

std::atomic<uint64_t> changes{0};

}  // namespace

int SdlGpuDevice::maxTextureSizeOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return UNSTATED_MAX_TEXTURE_SIZE;
    // One limit serves both sides, so the smaller is taken; zero counts as unstated.
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    return side > 0 ? side : UNSTATED_MAX_TEXTURE_SIZE;
}

SdlGpuDevice::SdlGpuDevice(SDL_Renderer* renderer) : _renderer(renderer), _maxTextureSize(maxTextureSizeOf(renderer)) {}

uint64_t SdlGpuDevice::pixelChanges()
{
    // Relaxed order is enough for a number that is only compared with an earlier reading and
    // guards no other data.
    return changes.load(std::memory_order_relaxed);
}

SDL_Texture* SdlGpuDevice::createTexture(int width, int height)
{
    if (width <= 0 || height <= 0 || width > _maxTextureSize || height > _maxTextureSize) return nullptr;
    SDL_Texture* native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native) return nullptr;
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    // SDL leaves a new texture's pixels undefined until they are written.
    fill(native, width, height, 0);
    return native;
}

void SdlGpuDevice::upload(SDL_Texture* native, const BitmapData& data)
{
    // A pixel buffer shorter than its stated size would make SDL read past its end, so the upload
    // is skipped.
    if (!native || data.empty() || data.pixels.size() < size_t(data.width) * data.height * 4) return;
    int w = 0, h = 0;
    SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
    SDL_Rect area{0, 0, std::min(w, data.width), std::min(h, data.height)};
    // The pitch is the bitmap's full row even when the area is narrower, so cut rows still start
    // at the right place.
    SDL_UpdateTexture(native, &area, data.pixels.data(), data.width * 4);
    ++changes;
}

void SdlGpuDevice::fill(SDL_Texture* native, int width, int height, uint32_t argb)
{
    if (!native) return;
    // 0x80FF0000 becomes the bytes FF 00 00 80. Copying them into the integer keeps that memory
    // order on any host, as RGBA32 expects.
    const uint8_t rgba[4] = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    uint32_t pixel = 0;
    std::memcpy(&pixel, rgba, sizeof pixel);
    // A band of rows at a time: a whole atlas of pixels would be tens of megabytes held for nothing.
    const int bandRows = std::clamp(FILL_BAND_PIXELS / std::max(width, 1), 1, std::max(height, 1));
    const std::vector<uint32_t> band(size_t(width) * bandRows, pixel);
    for (int y = 0; y < height; y += bandRows) {
        // The same band is sent again at each step, the last one cut to fit: 1024 by 100 pixels go
        // as 64 rows and then 36.
        const SDL_Rect rows{0, y, width, std::min(bandRows, height - y)};
        SDL_UpdateTexture(native, &rows, band.data(), width * 4);
    }
    ++changes;
}

void SdlGpuDevice::destroy(SDL_Texture* native)
{
    if (!native) return;
    SDL_DestroyTexture(native);
    ++changes;
}

}  // namespace platform::textures
