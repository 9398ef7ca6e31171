/*
 * Moves pictures between PNG files and tightly packed RGBA8 vectors, with SDL surfaces as the
 * go-between. Reading converts whatever format the file has to one pixel format, and writing wraps
 * the caller's bytes in that same format, so both directions agree on channel order.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tools::atlaspacker {

RegionImage readPng(const std::string& path, const std::string& regionName)
{
    RegionImage image;
    image.name = regionName;
    // The name is already set here, so a zero-byte file still gives a named region with both sides
    // 0.
    if (std::filesystem::file_size(path) == 0) return image;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error("cannot convert " + path + ": " + SDL_GetError());

    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // SDL may pad each surface row, so pitch can exceed width * 4. Copying row by row drops the
    // padding: at width 3, 12 bytes a row are kept.
    for (int row = 0; row < image.height; ++row)
        std::copy_n(src + static_cast<size_t>(row) * rgba->pitch, image.width * 4,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(row) * image.width * 4);
    SDL_FreeSurface(rgba);
    return image;
}

void writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba)
{
    if (width <= 0 || height <= 0) throw std::runtime_error("cannot write an empty image to " + path);
    auto* pixels = const_cast<uint8_t*>(rgba.data());
    // The surface borrows the vector's memory, so rgba must outlive it, and freeing the surface
    // leaves the pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) throw std::runtime_error(std::string("cannot wrap pixels: ") + SDL_GetError());
    const int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace tools::atlaspacker
