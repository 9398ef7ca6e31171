#include "platform/net/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace platform::net {

std::optional<textures::BitmapData> ImageDecoder::decode(const uint8_t* data, size_t size)
{
    if (!data || size == 0 || size > INT_MAX) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!stream) return std::nullopt;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return std::nullopt;

    textures::BitmapData bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    bitmap.pixels.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.pixels.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace platform::net
