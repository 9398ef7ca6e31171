#pragma once

#include "platform/textures/GpuDevice.h"

#include <cstdint>

struct SDL_Renderer;

namespace platform::textures {

// Textures of an SDL renderer. They are made static, so a reset of the render targets leaves
// them alone; a device reset is repaired by the context's restore pass.
class SdlGpuDevice : public GpuDevice {
public:
    explicit SdlGpuDevice(SDL_Renderer* renderer);

    // The largest texture side the renderer takes; 16384 when it states none (the software one).
    static int maxTextureSizeOf(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return _renderer; }
    // Rises at every change to the pixels of any texture of any device (made, filled, uploaded,
    // destroyed): a frame whose geometry is unchanged still shows new pixels when this moved.
    static uint64_t pixelChanges();

    int maxTextureSize() const override { return _maxTextureSize; }
    bool supportsRectangleTextures() const override { return true; }
    SDL_Texture* createTexture(int width, int height) override;
    void upload(SDL_Texture* native, const BitmapData& data) override;
    void fill(SDL_Texture* native, int width, int height, uint32_t argb) override;
    void destroy(SDL_Texture* native) override;

private:
    SDL_Renderer* _renderer;
    int _maxTextureSize;
};

}  // namespace platform::textures
