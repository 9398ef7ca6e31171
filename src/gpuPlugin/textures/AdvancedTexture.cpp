/*
 * Hands bitmaps, plain colours and empty textures straight to the base factory, and builds
 * textures from compressed bytes itself. For those the header alone sizes the root texture, so the
 * caller gets its object at once; the pixels follow before the return or, with a completion, in a
 * task posted to the pump. The decoding and the restore handler share one private copy of the
 * bytes.
 */
#include "gpuPlugin/textures/AdvancedTexture.h"

#include "platform/net/NetPump.h"
#include "platform/textures/GpuContext.h"
#include "platform/textures/KtxReader.h"
#include "platform/textures/MissingContextError.h"
#include "platform/textures/RootTexture.h"

#include <future>
#include <system_error>

namespace gpuPlugin::textures {

using platform::net::NetPump;
using platform::textures::BitmapData;
using platform::textures::GpuContext;
using platform::textures::KtxHeader;
using platform::textures::KtxReader;
using platform::textures::RootTexture;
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

namespace {

// Level 0 decoded on a thread of its own; here when no thread is to be had.
std::shared_ptr<std::future<BitmapData>> decodeAside(std::shared_ptr<const std::vector<uint8_t>> data)
{
    // A future cannot be copied; behind a shared pointer, the closure that carries it can be.
    auto decoding = std::make_shared<std::future<BitmapData>>();
    auto decode = [data] { return KtxReader::decodeLevel0(data->data(), data->size()); };
    try {
        *decoding = std::async(std::launch::async, decode);
    } catch (const std::system_error&) {
        // A future filled beforehand lets the caller use get() either way. An exception from
        // decode() leaves at once here, while one on the thread waits in the future until get().
        std::promise<BitmapData> now;
        now.set_value(decode());
        *decoding = now.get_future();
    }
    return decoding;
}

}  // namespace

AdvancedTexture::TexturePtr AdvancedTexture::fromCompressedData(const std::vector<uint8_t>& data, double scale,
                                                                bool useMipMaps, Completion completion)
{
    GpuContext* context = GpuContext::current();
    if (!context) throw platform::textures::MissingContextError();
    const KtxHeader header = KtxReader::readHeader(data.data(), data.size());
    // Mip maps need both the request and a file with several levels: with mipLevels 1 there are
    // none, even when useMipMaps is true.
    auto root = std::make_shared<RootTexture>(*context, header.width, header.height, scale,
                                              useMipMaps && header.mipLevels > 1, false, false, header.format);
    // The caller clears its bytes once this returns: the upload and the restore use a copy.
    auto kept = std::make_shared<const std::vector<uint8_t>>(data);
    if (completion) {
        // decodeAside runs while the captures are built, so decoding starts before the task is
        // queued, and get() waits only for what is left. Holding root keeps the texture alive
        // until then.
        NetPump::post([root, decoding = decodeAside(kept), completion = std::move(completion)] {
            try {
                root->uploadBitmapData(decoding->get());
            } catch (const std::exception&) {  // read once already; only memory can fail it now
            }
            // Reached after a caught failure too, so whoever waits for the texture still hears
            // back.
            completion(root);
        });
    } else {
        root->uploadCompressedData(*kept);
    }
    // The handler belongs to the texture, so it takes a raw pointer: a shared one would make the
    // texture own itself and never be freed. Capturing kept holds the compressed bytes in memory
    // as long as the handler lives.
    if (context->handleLostContext())
        root->setOnRestore([raw = root.get(), kept] { raw->uploadCompressedData(*kept); });
    return root;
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
