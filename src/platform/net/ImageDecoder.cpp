#include "platform/net/ImageDecoder.h"

#include "platform/net/JpegXrDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <climits>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace platform::net {

namespace {

constexpr size_t PNG_SIGNATURE_BYTES = 8;

struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t at = PNG_SIGNATURE_BYTES;
};

void readPng(png_structp png, png_bytep out, png_size_t count)
{
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.size - source.at) png_error(png, "the image ends early");
    std::memcpy(out, source.data + source.at, count);
    source.at += count;
}

// Failures end in the jump back to the step that ran; nothing goes to stderr.
void failPng(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSource source;

    explicit PngReader(const uint8_t* data, size_t size) : source{data, size}
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &failPng, &ignorePngWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // The header, with the steps that turn any PNG into 8-bit RGBA rows. Holds nothing with a
    // destructor across libpng's jump.
    bool readLayout(png_uint_32& width, png_uint_32& height)
    {
        if (!png || !info) return false;
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_read_fn(png, &source, &readPng);
        png_set_sig_bytes(png, int(PNG_SIGNATURE_BYTES));
        png_read_info(png, info);
        const int colorType = png_get_color_type(png, info);
        png_set_expand(png);  // palette and small grays to 8 bits, a transparent colour to alpha
        png_set_strip_16(png);
        if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
        if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        return png_get_rowbytes(png, info) == size_t(width) * 4;
    }

    bool readRows(png_bytepp rows)
    {
        if (setjmp(png_jmpbuf(png))) return false;
        png_read_image(png, rows);
        return true;
    }
};

uint32_t bigEndian(const uint8_t* at)
{
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

#ifndef __SSE2__
uint8_t paeth(int left, int up, int upLeft)
{
    const int toLeft = std::abs(up - upLeft), toUp = std::abs(left - upLeft),
              toUpLeft = std::abs(left + up - 2 * upLeft);
    return uint8_t(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}
#endif

constexpr size_t RGBA_PIXEL = 4;

// Eight byte-wise additions at once, no carry crossing from one byte into the next.
uint64_t addBytes(uint64_t a, uint64_t b)
{
    constexpr uint64_t HIGH_BITS = 0x8080808080808080ull;
    return ((a & ~HIGH_BITS) + (b & ~HIGH_BITS)) ^ ((a ^ b) & HIGH_BITS);
}

#ifdef __SSE2__
// Paeth on a whole pixel at once, its four channels as 16-bit lanes.
void paethSse2(const uint8_t* in, const uint8_t* up, uint8_t* out, size_t row)
{
    const __m128i zero = _mm_setzero_si128();
    auto load = [&zero](const uint8_t* at) {
        int32_t value;
        std::memcpy(&value, at, sizeof value);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(value), zero);
    };
    auto magnitude = [&zero](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
    __m128i left = zero, upLeft = zero;
    for (size_t x = 0; x < row; x += RGBA_PIXEL) {
        const __m128i above = load(up + x);
        const __m128i fromUp = _mm_sub_epi16(above, upLeft), fromLeft = _mm_sub_epi16(left, upLeft);
        const __m128i toLeft = magnitude(fromUp), toUp = magnitude(fromLeft),
                      toUpLeft = magnitude(_mm_add_epi16(fromUp, fromLeft));
        // left where it is nearest, else up where nearer than the corner, else the corner
        const __m128i takeLeft = _mm_andnot_si128(
            _mm_or_si128(_mm_cmpgt_epi16(toLeft, toUp), _mm_cmpgt_epi16(toLeft, toUpLeft)), _mm_set1_epi16(-1));
        const __m128i takeUp = _mm_andnot_si128(_mm_cmpgt_epi16(toUp, toUpLeft), _mm_set1_epi16(-1));
        const __m128i upOrCorner = _mm_or_si128(_mm_and_si128(takeUp, above), _mm_andnot_si128(takeUp, upLeft));
        const __m128i predicted = _mm_or_si128(_mm_and_si128(takeLeft, left), _mm_andnot_si128(takeLeft, upOrCorner));
        left = _mm_and_si128(_mm_add_epi16(load(in + x), predicted), _mm_set1_epi16(0xFF));
        const int32_t pixel = _mm_cvtsi128_si32(_mm_packus_epi16(left, zero));
        std::memcpy(out + x, &pixel, sizeof pixel);
        upLeft = above;
    }
}
#endif

// One row's filter undone; in, up and out do not overlap, and up is zeros above the first row.
// The pixel to the left and the one above it stay in registers: each byte waits only on its own
// channel of the previous pixel.
bool unfilterRow(uint8_t filter, const uint8_t* __restrict in, const uint8_t* __restrict up, uint8_t* __restrict out,
                 size_t row)
{
    uint8_t left[RGBA_PIXEL] = {};
    switch (filter) {
    case 0: std::memcpy(out, in, row); return true;
    case 1:
        for (size_t x = 0; x < row; x += RGBA_PIXEL)
            for (size_t c = 0; c < RGBA_PIXEL; ++c) out[x + c] = left[c] = uint8_t(in[x + c] + left[c]);
        return true;
    case 2: {
        size_t i = 0;
        for (; i + sizeof(uint64_t) <= row; i += sizeof(uint64_t)) {
            uint64_t a, b;
            std::memcpy(&a, in + i, sizeof a);
            std::memcpy(&b, up + i, sizeof b);
            a = addBytes(a, b);
            std::memcpy(out + i, &a, sizeof a);
        }
        for (; i < row; ++i) out[i] = uint8_t(in[i] + up[i]);
        return true;
    }
    case 3:
        for (size_t x = 0; x < row; x += RGBA_PIXEL)
            for (size_t c = 0; c < RGBA_PIXEL; ++c)
                out[x + c] = left[c] = uint8_t(in[x + c] + ((left[c] + up[x + c]) >> 1));
        return true;
    case 4:
#ifdef __SSE2__
        paethSse2(in, up, out, row);
#else
        uint8_t upLeft[RGBA_PIXEL] = {};
        for (size_t x = 0; x < row; x += RGBA_PIXEL)
            for (size_t c = 0; c < RGBA_PIXEL; ++c) {
                const uint8_t above = up[x + c];
                out[x + c] = left[c] = uint8_t(in[x + c] + paeth(left[c], above, upLeft[c]));
                upLeft[c] = above;
            }
#endif
        return true;
    default: return false;
    }
}

// Undoes the row filters in place: row y's filtered bytes start y + 1 bytes after its pixels,
// so each row, copied aside first, is written over bytes already read.
bool unfilterRgba(uint8_t* buffer, size_t width, size_t height)
{
    const size_t row = width * RGBA_PIXEL;
    std::vector<uint8_t> filtered(row), zeros(row, 0);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* in = buffer + y * (row + 1);
        const uint8_t filter = in[0];
        std::memcpy(filtered.data(), in + 1, row);
        uint8_t* out = buffer + y * row;
        if (!unfilterRow(filter, filtered.data(), y > 0 ? out - row : zeros.data(), out, row)) return false;
    }
    return true;
}

// The atlases' own layout (8-bit RGBA, not interlaced) in one pass of a whole-buffer inflater,
// several times faster than libpng's row by row; nothing when the file has another layout or
// is damaged (every chunk's CRC and the stream's checksum are checked). Null: use libpng.
std::optional<std::optional<textures::BitmapData>> decodeRgbaPng(const uint8_t* data, size_t size)
{
    constexpr size_t HEADER = PNG_SIGNATURE_BYTES + 8 + 13 + 4;  // signature, IHDR chunk
    if (size < HEADER || bigEndian(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint8_t* ihdr = data + 16;
    const uint32_t width = bigEndian(ihdr), height = bigEndian(ihdr + 4);
    if (ihdr[8] != 8 || ihdr[9] != PNG_COLOR_TYPE_RGBA || ihdr[12] != PNG_INTERLACE_NONE) return std::nullopt;
    std::optional<textures::BitmapData> none;
    if (width == 0 || height == 0 || width > (1u << 24) || height > (1u << 24) || ihdr[10] != 0 || ihdr[11] != 0)
        return none;

    std::vector<uint8_t> stream;
    bool ended = false;
    for (size_t at = PNG_SIGNATURE_BYTES; !ended;) {
        if (size - at < 12) return none;
        const size_t length = bigEndian(data + at);
        if (length > size - at - 12) return none;
        const uint8_t* type = data + at + 4;
        if (crc32(0, type, uInt(length + 4)) != bigEndian(type + 4 + length)) return none;
        if (std::memcmp(type, "IDAT", 4) == 0) stream.insert(stream.end(), type + 4, type + 4 + length);
        ended = std::memcmp(type, "IEND", 4) == 0;
        at += length + 12;
    }

    const size_t row = size_t(width) * 4;
    const size_t filtered = (row + 1) * height;
    textures::BitmapData bitmap;
    try {
        bitmap.pixels.resize(filtered);
    } catch (const std::bad_alloc&) {
        return none;
    }
    std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), bitmap.pixels.data(),
                                                filtered, nullptr) != LIBDEFLATE_SUCCESS)
        return none;
    if (!unfilterRgba(bitmap.pixels.data(), width, height)) return none;
    bitmap.pixels.resize(row * height);
    bitmap.width = int(width);
    bitmap.height = int(height);
    return bitmap;
}

bool isPng(const uint8_t* data, size_t size)
{
    return size >= PNG_SIGNATURE_BYTES && png_sig_cmp(data, 0, PNG_SIGNATURE_BYTES) == 0;
}

// Straight into the bitmap's buffer: SDL's path would decode, convert and copy the same pixels.
std::optional<textures::BitmapData> decodePng(const uint8_t* data, size_t size)
{
    if (auto rgba = decodeRgbaPng(data, size)) return std::move(*rgba);

    PngReader reader(data, size);
    png_uint_32 width = 0, height = 0;
    if (!reader.readLayout(width, height) || width == 0 || height == 0 || width > INT_MAX / 4 || height > INT_MAX)
        return std::nullopt;
    textures::BitmapData bitmap;
    std::vector<png_bytep> rows;
    try {
        bitmap.pixels.resize(size_t(width) * height * 4);
        rows.resize(height);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = bitmap.pixels.data() + size_t(y) * width * 4;
    if (!reader.readRows(rows.data())) return std::nullopt;
    bitmap.width = int(width);
    bitmap.height = int(height);
    return bitmap;
}

std::optional<textures::BitmapData> decodeWithSdl(const uint8_t* data, size_t size)
{
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!stream) return std::nullopt;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return std::nullopt;

    textures::BitmapData bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    bitmap.pixels.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.pixels.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace

bool ImageDecoder::decodesOnAnyThread(const std::vector<uint8_t>& bytes)
{
    return isPng(bytes.data(), bytes.size()) || JpegXrDecoder::isJpegXr(bytes.data(), bytes.size());
}

std::optional<textures::BitmapData> ImageDecoder::decode(const uint8_t* data, size_t size)
{
    if (!data || size == 0 || size > INT_MAX) return std::nullopt;
    if (isPng(data, size)) return decodePng(data, size);
    if (JpegXrDecoder::isJpegXr(data, size)) return JpegXrDecoder::decode(data, size);
    return decodeWithSdl(data, size);
}

}  // namespace platform::net
