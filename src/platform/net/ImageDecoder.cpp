#include "platform/net/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <climits>
#include <csetjmp>
#include <cstring>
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

// Straight into the bitmap's buffer: SDL's path would decode, convert and copy the same pixels.
std::optional<textures::BitmapData> decodePng(const uint8_t* data, size_t size)
{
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

std::optional<textures::BitmapData> ImageDecoder::decode(const uint8_t* data, size_t size)
{
    if (!data || size == 0 || size > INT_MAX) return std::nullopt;
    if (size >= PNG_SIGNATURE_BYTES && png_sig_cmp(data, 0, PNG_SIGNATURE_BYTES) == 0) return decodePng(data, size);
    return decodeWithSdl(data, size);
}

}  // namespace platform::net
