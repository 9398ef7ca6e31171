/*
 * Makes textures from bitmap pixels, one flat colour or nothing at all. The factories all end in
 * empty(), which picks the native size, creates the root and wraps it in a SubTexture when the
 * native size had to be rounded up. The pixel and colour factories then fill that root. When the
 * context handles loss, a callback on the root repeats the fill after a restore. A current
 * GpuContext must exist first, or empty() throws.
 */
#include "platform/textures/Texture.h"

#include "platform/textures/GpuContext.h"
#include "platform/textures/MissingContextError.h"
#include "platform/textures/RootTexture.h"
#include "platform/textures/SubTexture.h"

#include <bit>
#include <stdexcept>

namespace platform::textures {

SDL_Texture* Texture::native()
{
    return root()->nativeTexture();
}

std::shared_ptr<Texture> Texture::fromBitmapData(const BitmapData& data, bool generateMipMaps,
                                                 bool optimizeForRenderToTexture, double scale)
{
    auto texture = uploaded(data, generateMipMaps, optimizeForRenderToTexture, scale);
    // The caller keeps ownership of this bitmap, so the copy is made only when a restore may need
    // it.
    if (GpuContext::current()->handleLostContext())
        keepForRestore(texture->root(), std::make_shared<const BitmapData>(data));
    return texture;
}

std::shared_ptr<Texture> Texture::fromBitmapData(std::shared_ptr<const BitmapData> data, bool generateMipMaps,
                                                 bool optimizeForRenderToTexture, double scale)
{
    // Checked before the dereference below, so a null bitmap ends in an exception the caller can
    // catch.
    if (!data) throw std::invalid_argument("a texture needs a bitmap");
    auto texture = uploaded(*data, generateMipMaps, optimizeForRenderToTexture, scale);
    // The pointer is moved only here, after uploaded() has finished reading the pixels.
    if (GpuContext::current()->handleLostContext()) keepForRestore(texture->root(), std::move(data));
    return texture;
}

std::shared_ptr<Texture> Texture::uploaded(const BitmapData& data, bool generateMipMaps,
                                           bool optimizeForRenderToTexture, double scale)
{
    // Guards the divisions below. It also means empty() gets a positive scale and does not fall
    // back to the context's scale factor.
    if (scale <= 0) scale = 1;
    auto texture =
        empty(data.width / scale, data.height / scale, true, generateMipMaps, optimizeForRenderToTexture, scale);
    texture->root()->uploadBitmapData(data);
    return texture;
}

void Texture::keepForRestore(RootTexture* root, std::shared_ptr<const BitmapData> data)
{
    // The root is captured raw because its own callback must not hold a shared pointer to it: that
    // cycle would keep the root alive. The capture does own the pixels, so they stay in memory as
    // long as the callback does.
    root->setOnRestore([root, kept = std::move(data)] { root->uploadBitmapData(*kept); });
}

std::shared_ptr<Texture> Texture::fromColor(double width, double height, uint32_t argb, bool optimizeForRenderToTexture,
                                            double scale)
{
    auto texture = empty(width, height, true, false, optimizeForRenderToTexture, scale);
    RootTexture* root = texture->root();
    root->clear(argb);
    if (GpuContext::current()->handleLostContext()) root->setOnRestore([root, argb] { root->clear(argb); });
    return texture;
}

std::shared_ptr<Texture> Texture::empty(double width, double height, bool premultipliedAlpha, bool mipMapping,
                                        bool optimizeForRenderToTexture, double scale)
{
    GpuContext* context = GpuContext::current();
    if (!context) throw MissingContextError();
    if (scale <= 0) scale = context->contentScaleFactor();

    // Points become whole pixels here: a negative size counts as 0 and a fraction is cut off.
    const auto pixelWidth = unsigned(std::max(0.0, width * scale));
    const auto pixelHeight = unsigned(std::max(0.0, height * scale));
    const unsigned potWidth = std::bit_ceil(std::max(pixelWidth, 1u));
    const unsigned potHeight = std::bit_ceil(std::max(pixelHeight, 1u));
    const bool isPot = pixelWidth == potWidth && pixelHeight == potHeight;
    // For example, 300 by 200 pixels with mipmaps needs a 512 by 256 native texture; without them,
    // and with rectangle support, it stays 300 by 200.
    const bool useRectangle = !isPot && !mipMapping && context->supportsRectangleTextures();

    const int nativeWidth = int(useRectangle ? pixelWidth : potWidth);
    const int nativeHeight = int(useRectangle ? pixelHeight : potHeight);
    auto root = std::make_shared<RootTexture>(*context, nativeWidth, nativeHeight, scale, mipMapping,
                                              premultipliedAlpha, optimizeForRenderToTexture);
    if (context->handleLostContext()) root->setOnRestore([raw = root.get()] { raw->clear(); });
    if (isPot || useRectangle) return root;
    // The region is in points, not pixels, and hides the padding that rounding up added to the
    // right and bottom.
    return std::make_shared<SubTexture>(root, Texture::Rectangle{0, 0, width, height}, true);
}

}  // namespace platform::textures
