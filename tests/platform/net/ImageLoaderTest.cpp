/*
 * Compares ImageDecoder with SDL_image on PNG data built in memory, and runs ImageLoader on files
 * in a temporary directory. The helpers write images with libpng in many layouts and turn
 * SDL_image's result into tightly packed RGBA, so both decoders can be compared byte by byte.
 * Loader tests go through outcomeOf(), which starts a load and pumps until an event arrives, since
 * none may come inside load() itself. Bad input must give no bitmap, or an ioError and no content.
 */
#include "platform/net/ImageLoader.h"

#include "platform/net/ImageDecoder.h"
#include "support/net/NetPumping.h"
#include "support/net/TempDir.h"
#include "support/textures/TextureFixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

using platform::events::Event;
using platform::net::ImageDecoder;
using platform::net::ImageLoader;
using support::textures::fixturePicturePixels;
using support::textures::textureFixture;

namespace {

// A 2x1 PNG: one opaque red pixel and one half-transparent blue one.
std::vector<uint8_t> twoPixelPng()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};
    // Copies straight through without regard to the pitch, which works because there is only one
    // row.
    std::copy(std::begin(rgba), std::end(rgba), pixels);
    std::vector<uint8_t> out(4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The final 0 leaves the stream open, since its position is still needed to learn the length.
    IMG_SavePNG_RW(surface, rw, 0);
    // The position after saving is the number of bytes written, so the spare part of the buffer is
    // cut off.
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

// A PNG of the given layout with varied samples, written by libpng itself.
std::vector<uint8_t> pngOf(int colorType, int bitDepth, bool interlaced, bool transparentColour,
                           int filters = PNG_ALL_FILTERS, int width = 5, int height = 3)
{
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands over its output in pieces; this appends them to the vector passed as the io
    // pointer.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + n);
        },
        nullptr);
    png_set_filter(png, 0, filters);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // The casts wrap at 256, so entry 20 gets a blue of 400 - 256 = 144.
    for (int i = 0; i < 256; ++i) palette.push_back({uint8_t(i), uint8_t(255 - i), uint8_t(i * i)});
    // A palette may hold no more entries than the bit depth can address, for example 16 at 4 bits.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), 1 << bitDepth);
    // Alphas for the first four palette entries; PNG treats the entries beyond the list as opaque.
    const std::vector<png_byte> alphas = {0, 128, 255, 7};
    png_color_16 key{};
    key.index = 1;
    key.gray = 3;
    key.red = key.green = key.blue = 3;
    // PNG stores transparency in two ways: a list of alphas for a palette, or a single colour for
    // gray and RGB. Only the one that fits the colour type is passed on.
    if (transparentColour)
        png_set_tRNS(png, info, colorType == PNG_COLOR_TYPE_PALETTE ? alphas.data() : nullptr,
                     colorType == PNG_COLOR_TYPE_PALETTE ? int(alphas.size()) : 0, &key);
    png_write_info(png, info);
    // Asks libpng for the size because samples may be smaller or larger than a byte: five pixels
    // take 2 bytes at 2-bit gray and 40 at 16-bit RGBA.
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(rowBytes));
    for (int y = 0; y < height; ++y)
        for (size_t x = 0; x < rowBytes; ++x)
            rows[y][x] = png_byte(colorType == PNG_COLOR_TYPE_PALETTE ? (x + y) % 4 * 17 : x * 37 + y * 91);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    // Takes the whole image at once, because an interlaced one is written in several passes over
    // the rows.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What SDL_image makes of the same bytes, as RGBA.
std::vector<uint8_t> sdlPixels(const std::vector<uint8_t>& bytes)
{
    // The final 1 makes SDL_image close the stream, whether or not the decode succeeds.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!decoded) return {};
    // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, which is the order the
    // decoder's pixels are compared in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so the start comes from the pitch while only width times 4 bytes are
        // copied.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// Loads the url and returns the type of the event that ended it. The listeners write to a local
// variable and stay registered, so a loader is used for one call only.
std::string outcomeOf(ImageLoader& loader, const std::string& url)
{
    std::string outcome;
    loader.addEventListener(ImageLoader::COMPLETE, [&](Event& e) { outcome = e.type(); });
    loader.addEventListener(ImageLoader::IO_ERROR, [&](Event& e) { outcome = e.type(); });
    loader.load(url);
    EXPECT_TRUE(outcome.empty()) << "nothing arrives inside load()";
    support::net::pumpUntil([&] { return !outcome.empty(); });
    return outcome;
}

}  // namespace

TEST(ImageDecoder, GivesRgbaPixelsOrNothing)
{
    const auto bitmap = ImageDecoder::decode(twoPixelPng());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 2);
    EXPECT_EQ(bitmap->height, 1);
    // Blue stays 255 beside an alpha of 128, so the colours are not multiplied by alpha.
    EXPECT_EQ(bitmap->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

    EXPECT_FALSE(ImageDecoder::decode(std::vector<uint8_t>{'n', 'o', 'p', 'e'}));
    EXPECT_FALSE(ImageDecoder::decode(std::vector<uint8_t>{}));
}

TEST(ImageDecoder, EveryPngLayoutGivesThePixelsSdlImageGives)
{
    struct Case {
        const char* what;
        int colorType;
        int bitDepth;
        bool interlaced;
        bool transparentColour;
    };
    const std::vector<Case> cases = {{"rgba", PNG_COLOR_TYPE_RGBA, 8, false, false},
                                     {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false},
                                     {"rgb with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
                                     {"rgba of 16 bits", PNG_COLOR_TYPE_RGBA, 16, false, false},
                                     {"interlaced rgb", PNG_COLOR_TYPE_RGB, 8, true, false},
                                     {"palette", PNG_COLOR_TYPE_PALETTE, 4, false, false},
                                     {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true},
                                     {"gray", PNG_COLOR_TYPE_GRAY, 8, false, false},
                                     {"gray of 2 bits", PNG_COLOR_TYPE_GRAY, 2, false, false},
                                     {"gray with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = pngOf(c.colorType, c.bitDepth, c.interlaced, c.transparentColour);
        const auto bitmap = ImageDecoder::decode(bytes);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width, 5);
        EXPECT_EQ(bitmap->height, 3);
        EXPECT_EQ(bitmap->pixels, sdlPixels(bytes));
    }
    const auto whole = pngOf(PNG_COLOR_TYPE_RGBA, 8, false, false);
    // The first half still has a valid signature and header, so the decoder must notice that pixel
    // data is missing and not return a partly filled bitmap.
    EXPECT_FALSE(ImageDecoder::decode(std::vector<uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)))
        << "a cut-off image";
}

// The atlases' layout has a path of its own: each row filter, and damage it must refuse.
TEST(ImageDecoder, RgbaImagesDecodeAlikeWhateverTheRowFiltersAndRefuseDamage)
{
    // The filter changes how rows are stored but not the picture, so every choice must match what
    // SDL_image reads from the same bytes.
    for (const int filters :
         {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
        SCOPED_TRACE(filters);
        const auto bytes = pngOf(PNG_COLOR_TYPE_RGBA, 8, false, false, filters, 37, 9);
        const auto bitmap = ImageDecoder::decode(bytes);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width, 37);
        EXPECT_EQ(bitmap->height, 9);
        EXPECT_EQ(bitmap->pixels, sdlPixels(bytes));
    }
    auto damaged = pngOf(PNG_COLOR_TYPE_RGBA, 8, false, false, PNG_ALL_FILTERS, 37, 9);
    damaged[damaged.size() / 2] ^= 0x10;  // inside the pixel data: its chunk's CRC no longer holds
    EXPECT_FALSE(ImageDecoder::decode(damaged));
}

TEST(ImageLoader, DecodesWhatItFetchesAndRefusesWhatItCannotShow)
{
    support::net::TempDir dir;
    const auto png = twoPixelPng();
    struct Case {
        std::string path;
        std::string expected;
    };
    // The first path shows that a query after the file name does not prevent loading. The second
    // holds a valid PNG under another extension and is refused, so good content alone is not
    // enough. The third has a fitting name but no image in it, and the last does not exist.
    const std::vector<Case> cases = {
        {dir.write("a.png", png) + "?v=0.0", "complete"},
        {dir.write("movie.alib", png) + "?v=0.0", "ioError"},
        {dir.write("text.png", "not an image"), "ioError"},
        {dir.path() + "missing.png", "ioError"},
    };
    for (const auto& c : cases) {
        // A fresh loader for each case keeps listeners and content from one load out of the next.
        ImageLoader loader;
        EXPECT_EQ(outcomeOf(loader, c.path), c.expected) << c.path;
        EXPECT_EQ(loader.content() != nullptr, c.expected == "complete") << c.path;
    }
}

TEST(ImageLoader, LoadsJpegXrOffTheMainThreadAndRefusesACutOne)
{
    support::net::TempDir dir;
    const auto whole = textureFixture("picture.jxr");
    ImageLoader loader;
    EXPECT_EQ(outcomeOf(loader, dir.write("picture.jxr", whole) + "?v=0.0"), ImageLoader::COMPLETE);
    ASSERT_TRUE(loader.content());
    // Here the pixels are compared with a stored fixture, not with SDL_image's result.
    EXPECT_EQ(loader.content()->pixels, fixturePicturePixels());

    ImageLoader cutLoader;
    // Half a file is found and read without trouble, so the error has to come from decoding it.
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(whole.size() / 2));
    EXPECT_EQ(outcomeOf(cutLoader, dir.write("cut.jxr", cut)), ImageLoader::IO_ERROR);
    EXPECT_FALSE(cutLoader.content());
}
