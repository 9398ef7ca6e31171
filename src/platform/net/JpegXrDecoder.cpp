#include "platform/net/JpegXrDecoder.h"

#include <climits>
#include <cstring>
#include <new>
#include <vector>

// The library's headers define min and max as macros: they come last.
#include <JXRGlue.h>
#undef min
#undef max

namespace platform::net {

namespace {

// "II", 0xBC, then the version: 1 for JPEG XR, 0 for the HD Photo files before it.
constexpr uint8_t SIGNATURE[] = {0x49, 0x49, 0xBC};
constexpr size_t SIGNATURE_BYTES = sizeof SIGNATURE + 1;
constexpr I32 MAX_SIDE = 1 << 14;

// Where one source pixel's channels lie; a channel of -1 is opaque alpha.
struct Layout {
    const PKPixelFormatGUID* format;
    int bytes;
    int red, green, blue, alpha;
};

constexpr int OPAQUE = -1;
const Layout LAYOUTS[] = {
    {&GUID_PKPixelFormat24bppRGB, 3, 0, 1, 2, OPAQUE}, {&GUID_PKPixelFormat24bppBGR, 3, 2, 1, 0, OPAQUE},
    {&GUID_PKPixelFormat32bppBGR, 4, 2, 1, 0, OPAQUE}, {&GUID_PKPixelFormat32bppBGRA, 4, 2, 1, 0, 3},
    {&GUID_PKPixelFormat32bppRGBA, 4, 0, 1, 2, 3},     {&GUID_PKPixelFormat8bppGray, 1, 0, 0, 0, OPAQUE},
};

const Layout* layoutOf(const PKPixelFormatGUID& format)
{
    for (const Layout& layout : LAYOUTS)
        if (std::memcmp(layout.format, &format, sizeof format) == 0) return &layout;
    return nullptr;
}

// The decoder and the stream over the caller's bytes, released in the order the library wants.
struct Decoding {
    WMPStream* stream = nullptr;
    PKImageDecode* decoder = nullptr;
    ~Decoding()
    {
        if (decoder) decoder->Release(&decoder);  // closes the stream once it owns it
        if (stream) stream->Close(&stream);
    }
};

// The library reads ahead past the end of every file, so it takes a cut file as whole: the
// container's extents tell instead. The picture's must lie inside the bytes. The alpha plane's
// must start inside; its count is checked against the whole size only, since the encoder of
// Debian's libjxr-tools writes the file's size there.
bool cut(const WmpDEMisc& extents, size_t size)
{
    const bool pictureInside = extents.uImageOffset <= size && extents.uImageByteCount <= size - extents.uImageOffset;
    const bool alphaInside =
        extents.uAlphaOffset == 0 || (extents.uAlphaOffset < size && extents.uAlphaByteCount <= size);
    return !pictureInside || !alphaInside;
}

}  // namespace

bool JpegXrDecoder::isJpegXr(const uint8_t* data, size_t size)
{
    return data && size >= SIGNATURE_BYTES && std::memcmp(data, SIGNATURE, sizeof SIGNATURE) == 0 &&
           data[sizeof SIGNATURE] <= 1;
}

std::optional<textures::BitmapData> JpegXrDecoder::decode(const uint8_t* data, size_t size)
{
    if (!isJpegXr(data, size) || size > INT_MAX) return std::nullopt;
    Decoding decoding;
    // The memory stream only reads, though its signature does not say so.
    if (Failed(CreateWS_Memory(&decoding.stream, const_cast<uint8_t*>(data), size))) return std::nullopt;
    if (Failed(PKImageDecode_Create_WMP(&decoding.decoder))) return std::nullopt;
    PKImageDecode* decoder = decoding.decoder;
    if (Failed(decoder->Initialize(decoder, decoding.stream))) return std::nullopt;
    decoder->fStreamOwner = TRUE;
    decoding.stream = nullptr;
    if (cut(decoder->WMP.wmiDEMisc, size)) return std::nullopt;

    PKPixelFormatGUID format;
    I32 width = 0, height = 0;
    if (Failed(decoder->GetPixelFormat(decoder, &format)) || Failed(decoder->GetSize(decoder, &width, &height)))
        return std::nullopt;
    const Layout* layout = layoutOf(format);
    if (!layout || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
    decoder->WMP.wmiSCP.uAlphaMode = layout->alpha == OPAQUE ? 0 : 2;  // 2: the picture and its alpha

    const size_t pixels = size_t(width) * size_t(height);
    std::vector<uint8_t> source;
    textures::BitmapData bitmap;
    try {
        source.resize(pixels * size_t(layout->bytes));
        bitmap.pixels.resize(pixels * 4);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    const PKRect whole{0, 0, width, height};
    if (Failed(decoder->Copy(decoder, &whole, source.data(), U32(width * layout->bytes)))) return std::nullopt;

    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* in = source.data() + i * size_t(layout->bytes);
        uint8_t* out = bitmap.pixels.data() + i * 4;
        out[0] = in[layout->red];
        out[1] = in[layout->green];
        out[2] = in[layout->blue];
        out[3] = layout->alpha == OPAQUE ? 0xFF : in[layout->alpha];
    }
    bitmap.width = int(width);
    bitmap.height = int(height);
    return bitmap;
}

}  // namespace platform::net
