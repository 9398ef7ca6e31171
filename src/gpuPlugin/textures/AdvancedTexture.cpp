#include "gpuPlugin/textures/AdvancedTexture.h"

#include "platform/textures/GpuContext.h"
#include "platform/textures/MissingContextError.h"
#include "platform/textures/TextureCreationError.h"

namespace gpuPlugin::textures {

using platform::textures::Texture;

AdvancedTexture::TexturePtr AdvancedTexture::fromBitmapData(const platform::textures::BitmapData& data,
                                                            bool generateMipMaps, bool optimizeForRenderToTexture,
                                                            double scale)
{
    return Texture::fromBitmapData(data, generateMipMaps, optimizeForRenderToTexture, scale);
}

AdvancedTexture::TexturePtr AdvancedTexture::fromBitmapData(std::shared_ptr<const platform::textures::BitmapData> data,
                                                            bool generateMipMaps, bool optimizeForRenderToTexture,
                                                            double scale)
{
    return Texture::fromBitmapData(std::move(data), generateMipMaps, optimizeForRenderToTexture, scale);
}

AdvancedTexture::TexturePtr AdvancedTexture::fromCompressedData(const std::vector<uint8_t>&, double, bool, Completion)
{
    if (!platform::textures::GpuContext::current()) throw platform::textures::MissingContextError();
    throw platform::textures::TextureCreationError("GPU-compressed textures cannot be uploaded on this renderer");
}

AdvancedTexture::TexturePtr AdvancedTexture::fromColor(double width, double height, uint32_t argb,
                                                       bool optimizeForRenderToTexture, double scale)
{
    return Texture::fromColor(width, height, argb, optimizeForRenderToTexture, scale);
}

AdvancedTexture::TexturePtr AdvancedTexture::empty(double width, double height, bool premultipliedAlpha,
                                                   bool mipMapping, bool optimizeForRenderToTexture, double scale)
{
    return Texture::empty(width, height, premultipliedAlpha, mipMapping, optimizeForRenderToTexture, scale);
}

}  // namespace gpuPlugin::textures
