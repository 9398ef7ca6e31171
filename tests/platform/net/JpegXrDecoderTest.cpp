/*
 * Checks the decoder from both sides: an intact lossless picture gives back its exact size and
 * pixels, and cut or altered copies of the same file give no bitmap at all.
 */
#include "platform/net/ImageDecoder.h"
#include "support/textures/TextureFixtures.h"

#include <gtest/gtest.h>

using platform::net::ImageDecoder;
using support::textures::fixturePicturePixels;
using support::textures::textureFixture;

TEST(JpegXrDecoder, ALosslessPictureDecodesToItsSourcePixels)
{
    const auto bytes = textureFixture("picture.jxr");
    ASSERT_FALSE(bytes.empty()) << "the build writes the fixture";
    const auto bitmap = ImageDecoder::decode(bytes);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 5);
    EXPECT_EQ(bitmap->height, 3);
    EXPECT_EQ(bitmap->pixels, fixturePicturePixels());
}

TEST(JpegXrDecoder, RefusesCutAndDamagedFiles)
{
    const auto whole = textureFixture("picture.jxr");
    // Keeps the fixed offsets below in range: the longest fixed cut takes 20 bytes and the highest
    // altered byte is at index 7.
    ASSERT_GT(whole.size(), 64u);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto cut = [&](size_t size) { return std::vector<uint8_t>(whole.begin(), whole.begin() + long(size)); };
    // Works on a fresh copy for each call, so one case's altered byte does not leak into the next.
    auto damaged = [&](size_t at, uint8_t value) {
        auto bytes = whole;
        bytes[at] = value;
        return bytes;
    };
    const std::vector<Case> cases = {
        {"the signature alone", cut(4)},
        {"cut in the header", cut(20)},
        {"cut in the middle", cut(whole.size() / 2)},
        {"one byte short", cut(whole.size() - 1)},
        {"an unknown version", damaged(3, 7)},
        {"the directory's offset beyond the end", damaged(7, 0x7F)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ImageDecoder::decode(c.bytes));
    }
}
