#pragma once

#include "platform/textures/Texture.h"
#include "platform/textures/TextureFormat.h"

#include <functional>
#include <vector>

namespace platform::textures {

class GpuContext;

// A whole native texture. After a lost context the texture comes back cleared and its restore
// handler puts the pixels back.
class RootTexture : public Texture {
public:
    RootTexture(GpuContext& context, int nativeWidth, int nativeHeight, double scale, bool mipMapping = false,
                bool premultipliedAlpha = true, bool optimizeForRenderToTexture = false,
                TextureFormat format = TextureFormat::Bgra);
    ~RootTexture() override;

    int nativeWidth() const { return _nativeWidth; }
    int nativeHeight() const { return _nativeHeight; }
    bool mipMapping() const { return _mipMapping; }
    bool premultipliedAlpha() const { return _premultipliedAlpha; }
    bool optimizedForRenderToTexture() const { return _optimizeForRenderToTexture; }
    bool isDisposed() const { return _disposed; }
    TextureFormat format() const { return _format; }
    SDL_Texture* nativeTexture() const { return _native; }
    const std::function<void()>& onRestore() const { return _onRestore; }

    void setOnRestore(std::function<void()> handler) { _onRestore = std::move(handler); }

    // Pixels go to the top left; a bitmap larger than the texture is cut.
    void uploadBitmapData(const BitmapData& data);
    // The first level of a KTX file's texture, decoded to RGBA here. Throws TextureCreationError
    // when the bytes are no such texture.
    void uploadCompressedData(const std::vector<uint8_t>& data);
    void clear(uint32_t argb = 0);

    double contentWidth() const override { return _nativeWidth / _scale; }
    double contentHeight() const override { return _nativeHeight / _scale; }
    double scale() const override { return _scale; }
    RootTexture* root() override { return this; }
    base::Rectangle uvRect() const override { return {0, 0, 1, 1}; }
    void dispose() override;

private:
    friend class GpuContext;
    void loseContext();
    void recreate();
    void restore();
    void orphan();

    GpuContext* _context;
    SDL_Texture* _native = nullptr;
    int _nativeWidth;
    int _nativeHeight;
    double _scale;
    bool _mipMapping;
    bool _premultipliedAlpha;
    bool _optimizeForRenderToTexture;
    TextureFormat _format;
    bool _disposed = false;
    std::function<void()> _onRestore;
};

}  // namespace platform::textures
