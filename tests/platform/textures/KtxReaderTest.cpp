/*
 * Checks the reading of KTX textures with S3TC blocks, from header fields to the decoded pixels of
 * the first level. The good cases compare decodeLevel0 with pixels the fixtures are known to hold.
 * The bad cases take a good fixture, overwrite one 32-bit word or cut the end off, and expect
 * TextureCreationError from both readHeader and decodeLevel0. The offsets used for this depend on
 * the layout of the fixtures: identifier, 13 header words, key and value data, then each level
 * behind its byte count.
 */
#include "platform/textures/KtxReader.h"

#include "platform/textures/TextureCreationError.h"
#include "support/textures/TextureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using platform::textures::KtxReader;
using platform::textures::TextureCreationError;
using platform::textures::TextureFormat;
using support::textures::fixtureKtxPixels;
using support::textures::textureFixture;

namespace {

constexpr size_t FIELD = 12;  // the first header field follows the identifier
// The first level's byte count follows the header and the fixtures' 28 bytes of key and value data.
constexpr size_t LEVEL0_SIZE = FIELD + 13 * 4 + 28;
// The order is that of the words in the file, so a field starts at FIELD + 4 * its value. WIDTH is
// 6 and starts at byte 36; KEYS is 12 and starts at byte 60, which ends the header at byte 64.
enum Field {
    ENDIANNESS,
    GL_TYPE,
    TYPE_SIZE,
    GL_FORMAT,
    INTERNAL,
    BASE,
    WIDTH,
    HEIGHT,
    DEPTH,
    ARRAY,
    FACES,
    LEVELS,
    KEYS
};

// The bytes are taken by value, so the caller's fixture stays intact for the next case. The value
// is written in the byte order of the machine, and offset + 4 must not pass the end.
std::vector<uint8_t> withField(std::vector<uint8_t> bytes, size_t offset, uint32_t value)
{
    std::memcpy(&bytes[offset], &value, 4);
    return bytes;
}

std::vector<uint8_t> withHeaderField(const std::vector<uint8_t>& bytes, Field field, uint32_t value)
{
    return withField(bytes, FIELD + 4 * field, value);
}

// The size must not be larger than the input, as the end iterator would then lie outside it.
std::vector<uint8_t> cut(const std::vector<uint8_t>& bytes, size_t size)
{
    return {bytes.begin(), bytes.begin() + long(size)};
}

TEST(KtxReader, EachS3tcFormatGivesThePixelsOfItsBlocks)
{
    struct Case {
        const char* file;
        TextureFormat format;
        int mipLevels;
    };
    for (const Case& c :
         {Case{"bc1", TextureFormat::Bc1, 2}, Case{"bc2", TextureFormat::Bc2, 1}, Case{"bc3", TextureFormat::Bc3, 1}}) {
        SCOPED_TRACE(c.file);
        const auto bytes = textureFixture(std::string(c.file) + ".ktx");
        ASSERT_FALSE(bytes.empty()) << "the build writes the fixture";
        const auto header = KtxReader::readHeader(bytes.data(), bytes.size());
        EXPECT_EQ(header.width, 8);
        EXPECT_EQ(header.height, 4);
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.mipLevels, c.mipLevels);
        const auto bitmap = KtxReader::decodeLevel0(bytes.data(), bytes.size());
        EXPECT_EQ(bitmap.width, 8);
        EXPECT_EQ(bitmap.height, 4);
        EXPECT_EQ(bitmap.pixels, fixtureKtxPixels(c.file));
    }
}

// A picture whose sides are no multiple of 4 keeps only the blocks' pixels that lie inside it.
TEST(KtxReader, EdgeBlocksAreCutToThePicture)
{
    // A 6x3 picture still needs two blocks, just like 8x4, so the byte count of the level stays
    // right and only the cutting is tested.
    auto bytes = withHeaderField(withHeaderField(textureFixture("bc2.ktx"), WIDTH, 6), HEIGHT, 3);
    const auto bitmap = KtxReader::decodeLevel0(bytes.data(), bytes.size());
    ASSERT_EQ(bitmap.width, 6);
    ASSERT_EQ(bitmap.height, 3);
    // A pixel takes 4 bytes, so rows lie 8 * 4 = 32 bytes apart in the whole picture and 6 * 4 =
    // 24 in the cut one. Each comparison takes the first 24 bytes of a source row.
    const auto whole = fixtureKtxPixels("bc2");
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(std::vector<uint8_t>(bitmap.pixels.begin() + y * 24, bitmap.pixels.begin() + y * 24 + 24),
                  std::vector<uint8_t>(whole.begin() + y * 32, whole.begin() + y * 32 + 24))
            << "row " << y;
}

TEST(KtxReader, BytesThatAreNoSuchTextureFailWithTheLayersError)
{
    const auto bc1 = textureFixture("bc1.ktx");
    ASSERT_EQ(bc1.size(), LEVEL0_SIZE + 4 + 16 + 4 + 8) << "two levels: two blocks, then one";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto damagedIdentifier = bc1;
    // Byte 5 lies inside the 12-byte identifier; everything behind it stays valid, so the
    // identifier alone must cause the refusal.
    damagedIdentifier[5] = '2';
    // The numbers follow from the layout checked above. LEVEL0_SIZE + 14 leaves the byte count and
    // 10 of the 16 block bytes. A width of 64 asks for 16 blocks of 8 bytes, 128 instead of 16. An
    // 8x4 picture has 4 levels at most (8, 4, 2, 1), so 5 is too many.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not KTX", std::vector<uint8_t>(80, 'x')},
        {"a KTX 2 identifier", damagedIdentifier},
        {"cut in the header", cut(bc1, 30)},
        {"cut in the key and value data", cut(bc1, FIELD + 13 * 4 + 10)},
        {"cut in the first level", cut(bc1, LEVEL0_SIZE + 14)},
        {"cut in the second level", cut(bc1, bc1.size() - 2)},
        {"a first level that claims more bytes", withField(bc1, LEVEL0_SIZE, 17)},
        {"a first level that claims fewer bytes", withField(bc1, LEVEL0_SIZE, 8)},
        {"a size larger than the bytes", withHeaderField(bc1, WIDTH, 64)},
        {"key and value data beyond the end", withHeaderField(bc1, KEYS, 0x7FFFFFFF)},
        {"an unknown format", withHeaderField(bc1, INTERNAL, 0x8C00)},
        {"a wrong endianness mark", withHeaderField(bc1, ENDIANNESS, 0x12345678)},
        {"no width", withHeaderField(bc1, WIDTH, 0)},
        {"a 1D texture", withHeaderField(bc1, HEIGHT, 0)},
        {"a 3D texture", withHeaderField(bc1, DEPTH, 2)},
        {"a cube", withHeaderField(bc1, FACES, 6)},
        {"an array", withHeaderField(bc1, ARRAY, 3)},
        {"more levels than its size has", withHeaderField(bc1, LEVELS, 5)},
        {"a side beyond the limit", withHeaderField(bc1, WIDTH, KtxReader::MAX_SIDE + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading the header alone must also refuse damage in the levels, so a header that was
        // returned vouches for the sizes behind it.
        EXPECT_THROW(KtxReader::readHeader(c.bytes.data(), c.bytes.size()), TextureCreationError);
        EXPECT_THROW(KtxReader::decodeLevel0(c.bytes.data(), c.bytes.size()), TextureCreationError);
    }
}

TEST(KtxReader, ReadsAFileOfTheOtherEndianness)
{
    auto bytes = textureFixture("bc3.ktx");
    // The 14 words are the 13 header words and the length word that opens the key and value data.
    // Text and block data are plain bytes and keep their order.
    for (size_t at = FIELD; at < FIELD + 14 * 4; at += 4)
        std::reverse(bytes.begin() + long(at), bytes.begin() + long(at) + 4);
    // This fixture has one level, so one byte count is left to turn round.
    std::reverse(bytes.begin() + long(LEVEL0_SIZE), bytes.begin() + long(LEVEL0_SIZE) + 4);
    const auto bitmap = KtxReader::decodeLevel0(bytes.data(), bytes.size());
    EXPECT_EQ(bitmap.pixels, fixtureKtxPixels("bc3"));
}

}  // namespace
