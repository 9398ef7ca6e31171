#pragma once

#include "platform/textures/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gpuPlugin::textures {

// The texture factory of the game: the display layer's textures, plus GPU-compressed data.
// Sizes are in points; a scale of 0 or less means the layer's content scale factor.
class AdvancedTexture : public platform::textures::Texture {
public:
    using TexturePtr = std::shared_ptr<platform::textures::Texture>;
    using Completion = std::function<void(TexturePtr)>;

    static TexturePtr fromBitmapData(const platform::textures::BitmapData& data, bool generateMipMaps = true,
                                     bool optimizeForRenderToTexture = false, double scale = 1);
    static TexturePtr fromBitmapData(std::shared_ptr<const platform::textures::BitmapData> data,
                                     bool generateMipMaps = true, bool optimizeForRenderToTexture = false,
                                     double scale = 1);
    // A root texture of the size and format of a KTX 1.1 file's header (platform::textures::
    // KtxReader). The renderer has no compressed upload: the first level is decoded to RGBA, at
    // once without a completion; with one, on a worker thread, the upload and the completion
    // following on the main thread on a later NetPump pass. Under lost-context handling the
    // restore decodes and uploads a copy of the bytes again, at once. Throws
    // MissingContextError without a context and TextureCreationError for bytes that are no such
    // texture or a size the device cannot make.
    static TexturePtr fromCompressedData(const std::vector<uint8_t>& data, double scale = 1, bool useMipMaps = true,
                                         Completion completion = nullptr);
    static TexturePtr fromColor(double width, double height, uint32_t argb = 0xFFFFFFFF,
                                bool optimizeForRenderToTexture = false, double scale = -1);
    static TexturePtr empty(double width, double height, bool premultipliedAlpha = true, bool mipMapping = true,
                            bool optimizeForRenderToTexture = false, double scale = -1);
};

}  // namespace gpuPlugin::textures
