#pragma once

#include "platform/textures/BitmapData.h"
#include "platform/textures/GpuDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::textures {

class RootTexture;

// The one owner of native textures: every native texture is made, filled and freed here, through
// its device. One context is current per process; textures made while it is current live on it.
class GpuContext {
public:
    // Makes the renderer again after a device reset, the old one's textures freed, and gives it.
    using RendererRemaker = std::function<SDL_Renderer*()>;

    // Textures of that renderer, through an SdlGpuDevice of its own.
    explicit GpuContext(SDL_Renderer* renderer);
    // Textures of a device the caller keeps alive for the context's life (tests use a fake).
    explicit GpuContext(GpuDevice& device);
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;
    ~GpuContext();

    static GpuContext* current();

    SDL_Renderer* renderer() const { return _renderer; }
    bool handleLostContext() const { return _handleLostContext; }
    double contentScaleFactor() const { return _contentScaleFactor; }
    bool supportsRectangleTextures() const { return _device->supportsRectangleTextures(); }
    int maxTextureSize() const { return _device->maxTextureSize(); }
    GpuDevice& device() { return *_device; }
    size_t rootCount() const { return _roots.size(); }

    // Textures made afterwards keep what they need to come back after a lost context.
    void setHandleLostContext(bool value) { _handleLostContext = value; }
    void setContentScaleFactor(double value) { _contentScaleFactor = value; }
    // What a device reset makes the renderer again with; without one the renderer stays.
    void setRendererRemaker(RendererRemaker remake) { _remakeRenderer = std::move(remake); }

    // Null when the device cannot make a texture of that size.
    SDL_Texture* createNative(int width, int height);
    void uploadNative(SDL_Texture* native, const BitmapData& data);
    void fillNative(SDL_Texture* native, int width, int height, uint32_t argb);
    void destroyNative(SDL_Texture* native);

    // Drops every native texture as a lost device would, makes new cleared ones and then calls
    // each root's restore handler.
    void simulateContextLoss();
    // The same restore after a real reset of the graphics device (SDL_RENDER_DEVICE_RESET), the
    // renderer made again between the drop and the new textures. A context of a caller's
    // device has no renderer of its own to make again.
    void recoverDeviceReset();
    // recoverDeviceReset of the current context, when there is one.
    static void onDeviceReset();

    void attach(RootTexture* root);
    void detach(RootTexture* root);

private:
    void restoreAfterLoss(bool remakeRenderer);

    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<GpuDevice> _ownedDevice;
    GpuDevice* _device;
    std::vector<RootTexture*> _roots;
    bool _handleLostContext = false;
    double _contentScaleFactor = 1;
    RendererRemaker _remakeRenderer;
};

}  // namespace platform::textures
