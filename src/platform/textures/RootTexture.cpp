/*
 * Holds one native texture of a context and swaps or gives it up as that context directs. On a
 * loss the context calls loseContext, recreate and restore in that order; when it is destroyed it
 * calls orphan. Without a context, uploads and clears do nothing.
 */
#include "platform/textures/RootTexture.h"

#include "platform/textures/GpuContext.h"
#include "platform/textures/KtxReader.h"
#include "platform/textures/TextureCreationError.h"

#include <algorithm>
#include <string>

namespace platform::textures {

// A scale of zero or less, or NaN, becomes 1, because the content size is divided by it.
RootTexture::RootTexture(GpuContext& context, int nativeWidth, int nativeHeight, double scale, bool mipMapping,
                         bool premultipliedAlpha, bool optimizeForRenderToTexture, TextureFormat format)
    : _context(&context),
      _nativeWidth(nativeWidth),
      _nativeHeight(nativeHeight),
      _scale(scale > 0 ? scale : 1),
      _mipMapping(mipMapping),
      _premultipliedAlpha(premultipliedAlpha),
      _optimizeForRenderToTexture(optimizeForRenderToTexture),
      _format(format)
{
    _native = _context->createNative(nativeWidth, nativeHeight);
    if (!_native)
        throw TextureCreationError("The device cannot make a texture of " + std::to_string(nativeWidth) + " by " +
                                   std::to_string(nativeHeight) + " pixels");
    // Attached last: a constructor that throws runs no destructor, so a failed texture must not be
    // in the context's list.
    _context->attach(this);
}

RootTexture::~RootTexture()
{
    dispose();
}

void RootTexture::uploadBitmapData(const BitmapData& data)
{
    if (_context) _context->uploadNative(_native, data);
}

void RootTexture::uploadCompressedData(const std::vector<uint8_t>& data)
{
    // Decoding finishes before the upload begins, so damaged bytes throw and leave the old pixels
    // in place.
    uploadBitmapData(KtxReader::decodeLevel0(data.data(), data.size()));
}

void RootTexture::clear(uint32_t argb)
{
    if (_context) _context->fillNative(_native, std::max(_nativeWidth, 1), std::max(_nativeHeight, 1), argb);
}

void RootTexture::dispose()
{
    // Makes repeated calls harmless, including the destructor's after an explicit dispose.
    if (_disposed) return;
    _disposed = true;
    _onRestore = nullptr;
    if (_context) {
        _context->destroyNative(_native);
        _context->detach(this);
        _context = nullptr;
    }
    _native = nullptr;
}

void RootTexture::loseContext()
{
    _context->destroyNative(_native);
    _native = nullptr;
}

void RootTexture::recreate()
{
    // May give null; the context then skips uploads and fills for this texture.
    _native = _context->createNative(_nativeWidth, _nativeHeight);
}

void RootTexture::restore()
{
    if (_onRestore) {
        auto handler = _onRestore;  // the handler may replace itself
        handler();
    }
}

void RootTexture::orphan()
{
    // Needs _context, so it runs before the pointer is cleared.
    loseContext();
    _context->detach(this);
    _context = nullptr;
}

}  // namespace platform::textures
