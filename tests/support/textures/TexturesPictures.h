/*
 * Builds test pictures in memory and turns them into PNG bytes.
 */
#pragma once

#include "platform/textures/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

namespace support::textures {

// A picture whose every pixel differs, so a misplaced or missing upload shows.
inline platform::textures::BitmapData gradientBitmap(int width, int height, uint8_t blue = 128)
{
    platform::textures::BitmapData data{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &data.pixels[(size_t(y) * width + x) * 4];
            // Red grows with x and green with y: at width 4, red runs 0, 63, 127, 191. Pixels stay
            // distinct while neither side exceeds 255.
            p[0] = uint8_t(x * 255 / width), p[1] = uint8_t(y * 255 / height), p[2] = blue, p[3] = 255;
        }
    return data;
}

inline std::vector<uint8_t> encodePng(const platform::textures::BitmapData& data)
{
    // The surface borrows the pixels, so data must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data.pixels.data()), data.width,
                                                              data.height, 32, data.width * 4, SDL_PIXELFORMAT_RGBA32);
    // The memory stream cannot grow, so room is reserved up front: an 8 by 4 picture gets 1280
    // bytes.
    std::vector<uint8_t> out(data.pixels.size() * 2 + 1024);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    // The 0 leaves the stream open, since its position gives the PNG's length.
    IMG_SavePNG_RW(surface, rw, 0);
    out.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace support::textures
