#pragma once

#include "platform/textures/BitmapData.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::textures {

class RootTexture;

// The one owner of native textures: every native texture is made, filled and freed here, so a
// different device (or a fake) can stand in by replacing this class alone. One context is current
// per process; textures made while it is current live on it.
class GpuContext {
public:
    explicit GpuContext(SDL_Renderer* renderer);
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;
    ~GpuContext();

    static GpuContext* current();

    SDL_Renderer* renderer() const                  { return _renderer; }
    bool          handleLostContext() const         { return _handleLostContext; }
    double        contentScaleFactor() const        { return _contentScaleFactor; }
    bool          supportsRectangleTextures() const { return true; }
    size_t        rootCount() const                 { return _roots.size(); }

    // Textures made afterwards keep what they need to come back after a lost context.
    void setHandleLostContext(bool value)      { _handleLostContext = value; }
    void setContentScaleFactor(double value)   { _contentScaleFactor = value; }

    SDL_Texture* createNative(int width, int height);
    void         uploadNative(SDL_Texture* native, const BitmapData& data);
    void         fillNative(SDL_Texture* native, int width, int height, uint32_t argb);
    void         destroyNative(SDL_Texture* native);

    // Drops every native texture as a lost device would, makes new cleared ones and then calls
    // each root's restore handler.
    void simulateContextLoss();

    void attach(RootTexture* root);
    void detach(RootTexture* root);

private:
    SDL_Renderer*             _renderer;
    std::vector<RootTexture*> _roots;
    bool                      _handleLostContext = false;
    double                    _contentScaleFactor = 1;
};

}  // namespace platform::textures
