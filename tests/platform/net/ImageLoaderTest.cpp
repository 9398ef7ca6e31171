#include "platform/net/ImageLoader.h"

#include "platform/net/ImageDecoder.h"
#include "support/net/NetPumping.h"
#include "support/net/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using platform::events::Event;
using platform::net::ImageDecoder;
using platform::net::ImageLoader;

namespace {

// A 2x1 PNG: one opaque red pixel and one half-transparent blue one.
std::vector<uint8_t> twoPixelPng()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::copy(std::begin(rgba), std::end(rgba), pixels);
    std::vector<uint8_t> out(4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(surface, rw, 0);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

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
    EXPECT_EQ(bitmap->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

    EXPECT_FALSE(ImageDecoder::decode(std::vector<uint8_t>{'n', 'o', 'p', 'e'}));
    EXPECT_FALSE(ImageDecoder::decode(std::vector<uint8_t>{}));
}

TEST(ImageLoader, DecodesWhatItFetchesAndRefusesWhatItCannotShow)
{
    support::net::TempDir dir;
    const auto png = twoPixelPng();
    struct Case {
        std::string path;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {dir.write("a.png", png) + "?v=0.0", "complete"},
        {dir.write("a.jxr", png), "ioError"},
        {dir.write("movie.alib", png) + "?v=0.0", "ioError"},
        {dir.write("text.png", "not an image"), "ioError"},
        {dir.path() + "missing.png", "ioError"},
    };
    for (const auto& c : cases) {
        ImageLoader loader;
        EXPECT_EQ(outcomeOf(loader, c.path), c.expected) << c.path;
        EXPECT_EQ(loader.content() != nullptr, c.expected == "complete") << c.path;
    }
}
