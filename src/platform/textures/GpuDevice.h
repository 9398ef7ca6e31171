#pragma once

#include "platform/textures/BitmapData.h"

#include <cstdint>

struct SDL_Texture;

namespace platform::textures {

// What the texture context needs of a graphics device: static textures it can fill, free and
// draw. A handle is only meaningful to the device that made it (and to that device's renderer).
class GpuDevice {
public:
    virtual ~GpuDevice() = default;

    // The largest side, in pixels, of a texture the device can make.
    virtual int maxTextureSize() const = 0;
    virtual bool supportsRectangleTextures() const = 0;

    // A texture cleared to transparent; null when the device cannot make it.
    virtual SDL_Texture* createTexture(int width, int height) = 0;
    // Pixels go to the top left; a bitmap larger than the texture is cut.
    virtual void upload(SDL_Texture* native, const BitmapData& data) = 0;
    virtual void fill(SDL_Texture* native, int width, int height, uint32_t argb) = 0;
    virtual void destroy(SDL_Texture* native) = 0;
};

}  // namespace platform::textures
