/*
 * Parses a KTX 1.1 container and decodes its first level to RGBA. readHeader walks the bytes with
 * a bounds-checked cursor and returns only when each level has exactly the size its format and
 * sides require. decodeLevel0 starts with that call and depends on it: the block decoders below do
 * no bounds checks of their own. S3TC levels are decoded a 4 by 4 block at a time, while RGBA8 is
 * copied as it stands. Failures go through refuse, which throws.
 */
#include "platform/textures/KtxReader.h"

#include "platform/textures/TextureCreationError.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>

namespace platform::textures {

namespace {

constexpr uint8_t IDENTIFIER[12] = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
// The mark is read in the host's byte order, so a file written in that order gives the first value
// and one written in the other order gives the second.
constexpr uint32_t SAME_ENDIANNESS = 0x04030201;
constexpr uint32_t SWAPPED_ENDIANNESS = 0x01020304;
// 12 identifier bytes and 13 words make 64: the endianness mark and the twelve fields readHeader
// takes after it.
constexpr size_t HEADER_BYTES = sizeof IDENTIFIER + 13 * 4;

constexpr uint32_t GL_UNSIGNED_BYTE = 0x1401;
constexpr uint32_t GL_RGBA = 0x1908;
constexpr uint32_t GL_RGBA8 = 0x8058;
constexpr uint32_t DXT1_RGB = 0x83F0;
constexpr uint32_t DXT1_RGBA = 0x83F1;
constexpr uint32_t DXT3 = 0x83F2;
constexpr uint32_t DXT5 = 0x83F3;

[[noreturn]] void refuse(const std::string& why)
{
    throw TextureCreationError("The compressed texture is damaged: " + why);
}

// A forward cursor over borrowed bytes. _at never passes _size, so remaining() cannot wrap below
// zero.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : _data(data), _size(size) {}

    void setSwapped(bool swapped) { _swapped = swapped; }
    size_t remaining() const { return _size - _at; }
    size_t at() const { return _at; }

    uint32_t word()
    {
        if (remaining() < 4) refuse("it ends inside a size");
        uint32_t value = 0;
        // Copied rather than read through a cast pointer, because the input need not be aligned to
        // 4 bytes.
        std::memcpy(&value, _data + _at, 4);
        _at += 4;
        return _swapped ? __builtin_bswap32(value) : value;
    }
    void skip(size_t count, const char* what)
    {
        // Compares with what remains instead of adding to _at first, so a huge count cannot
        // overflow the sum and slip through.
        if (count > remaining()) refuse(std::string("it ends inside ") + what);
        _at += count;
    }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
    bool _swapped = false;
};

// The block formats are settled by the internal format alone; RGBA8 must also have matching type
// and format, since its bytes are copied without conversion.
TextureFormat formatOf(uint32_t glType, uint32_t glFormat, uint32_t internalFormat)
{
    switch (internalFormat) {
    case DXT1_RGB:
    case DXT1_RGBA: return TextureFormat::Bc1;
    case DXT3: return TextureFormat::Bc2;
    case DXT5: return TextureFormat::Bc3;
    case GL_RGBA8:
        if (glType == GL_UNSIGNED_BYTE && glFormat == GL_RGBA) return TextureFormat::Rgba8;
        break;
    default: break;
    }
    refuse("its pixel format " + std::to_string(internalFormat) + " is not S3TC BC1, BC2, BC3 or RGBA8");
}

// The bytes one level of that size takes.
size_t levelBytes(TextureFormat format, size_t width, size_t height)
{
    // Sides round up to whole blocks: 5 by 5 pixels take 2 by 2 blocks, 32 bytes in BC1 and 64 in
    // BC2 or BC3. A 1 by 1 level still takes a full block.
    const size_t blocks = (width + 3) / 4 * ((height + 3) / 4);
    switch (format) {
    case TextureFormat::Bc1: return blocks * 8;
    case TextureFormat::Bc2:
    case TextureFormat::Bc3: return blocks * 16;
    default: return width * height * 4;
    }
}

// RGB 5:6:5 widened to 8 bits a channel.
std::array<uint8_t, 4> widened(uint16_t colour)
{
    // The top bits are repeated in the low ones so that the range stays full: red 31 gives 248 | 7
    // = 255, and 0 stays 0.
    const int red = colour >> 11, green = (colour >> 5) & 0x3F, blue = colour & 0x1F;
    return {uint8_t(red << 3 | red >> 2), uint8_t(green << 2 | green >> 4), uint8_t(blue << 3 | blue >> 2), 0xFF};
}

// Built byte by byte, as in read32, because block data is little-endian whatever the host's order
// or the file's endianness mark.
uint16_t read16(const uint8_t* at)
{
    return uint16_t(at[0] | at[1] << 8);
}

uint32_t read32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

using Block = std::array<std::array<uint8_t, 4>, 16>;

// The colour half of every S3TC block. BC1 alone has the three-colour mode with a transparent
// fourth, when its first colour is not above its second.
void decodeColours(const uint8_t* at, bool bc1, Block& out)
{
    // With channel ends 255 and 0, the four-colour mode adds 170 and 85; the three-colour mode
    // adds 127 and a transparent black.
    const uint16_t first = read16(at), second = read16(at + 2);
    std::array<std::array<uint8_t, 4>, 4> palette{widened(first), widened(second)};
    const bool fourColours = !bc1 || first > second;
    for (int c = 0; c < 3; ++c) {
        const int a = palette[0][c], b = palette[1][c];
        palette[2][c] = uint8_t(fourColours ? (2 * a + b) / 3 : (a + b) / 2);
        palette[3][c] = uint8_t(fourColours ? (a + 2 * b) / 3 : 0);
    }
    palette[2][3] = 0xFF;
    palette[3][3] = fourColours ? 0xFF : 0;
    const uint32_t indices = read32(at + 4);
    // Two bits a pixel, lowest first, row by row. This writes alpha as well, so the alpha decoders
    // must run after it.
    for (int i = 0; i < 16; ++i) out[i] = palette[(indices >> (2 * i)) & 3];
}

void decodeExplicitAlpha(const uint8_t* at, Block& out)
{
    // Four bits a pixel, the low half of each byte first. Times 17 spreads 0..15 over 0..255: 8
    // gives 136 and 15 gives 255.
    for (int i = 0; i < 16; ++i) out[i][3] = uint8_t(((at[i / 2] >> (4 * (i % 2))) & 0xF) * 17);
}

// Eight alphas between the two ends, or six and the fixed 0 and 255 when the first end is not
// above the second.
void decodeInterpolatedAlpha(const uint8_t* at, Block& out)
{
    const int first = at[0], second = at[1];
    std::array<uint8_t, 8> alphas{uint8_t(first), uint8_t(second)};
    if (first > second) {
        // Ends 255 and 0 give 218 for i = 2, down to 36 for i = 7.
        for (int i = 2; i < 8; ++i) alphas[i] = uint8_t(((8 - i) * first + (i - 1) * second) / 7);
    } else {
        // Ends 0 and 255 give 51, 102, 153 and 204.
        for (int i = 2; i < 6; ++i) alphas[i] = uint8_t(((6 - i) * first + (i - 1) * second) / 5);
        alphas[6] = 0;
        alphas[7] = 0xFF;
    }
    uint64_t indices = 0;
    // The 16 indices of 3 bits fill 48 bits and straddle bytes, so they are gathered into one
    // integer first.
    for (int i = 0; i < 6; ++i) indices |= uint64_t(at[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i) out[i][3] = alphas[(indices >> (3 * i)) & 7];
}

void decodeBlocks(TextureFormat format, const uint8_t* level, BitmapData& bitmap)
{
    const int columns = (bitmap.width + 3) / 4, rows = (bitmap.height + 3) / 4;
    const size_t blockBytes = format == TextureFormat::Bc1 ? 8 : 16;
    Block block;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Blocks are stored row by row: in a picture 6 pixels wide there are 2 columns, so row
            // 1, column 1 is block 3, at byte 24 in BC1.
            const uint8_t* at = level + (size_t(row) * columns + column) * blockBytes;
            if (format == TextureFormat::Bc1) {
                decodeColours(at, true, block);
            } else {
                // The second half of a 16-byte block holds the colours, the first half the alphas.
                decodeColours(at + 8, false, block);
                if (format == TextureFormat::Bc2)
                    decodeExplicitAlpha(at, block);
                else
                    decodeInterpolatedAlpha(at, block);
            }
            // Blocks at the right and bottom edges hang over the picture: their outer pixels go.
            for (int y = 0; y < 4 && row * 4 + y < bitmap.height; ++y)
                for (int x = 0; x < 4 && column * 4 + x < bitmap.width; ++x) {
                    const size_t pixel = size_t(row * 4 + y) * bitmap.width + size_t(column * 4 + x);
                    std::memcpy(&bitmap.pixels[pixel * 4], block[y * 4 + x].data(), 4);
                }
        }
}

}  // namespace

KtxHeader KtxReader::readHeader(const uint8_t* data, size_t size)
{
    if (!data || size < HEADER_BYTES || std::memcmp(data, IDENTIFIER, sizeof IDENTIFIER) != 0)
        refuse("it is no KTX 1.1 file");
    Bytes bytes(data, size);
    bytes.skip(sizeof IDENTIFIER, "the identifier");
    const uint32_t endianness = bytes.word();
    if (endianness != SAME_ENDIANNESS && endianness != SWAPPED_ENDIANNESS) refuse("its endianness mark is wrong");
    // The mark itself is read unswapped; the words after it follow its order.
    bytes.setSwapped(endianness == SWAPPED_ENDIANNESS);
    const uint32_t glType = bytes.word();
    bytes.word();  // the type's size: 1 for every format read here
    const uint32_t glFormat = bytes.word();
    const uint32_t internalFormat = bytes.word();
    bytes.word();  // the base internal format says nothing the internal one does not
    const uint32_t width = bytes.word(), height = bytes.word(), depth = bytes.word();
    const uint32_t arrayElements = bytes.word(), faces = bytes.word(), levels = bytes.word();
    const uint32_t keyValueBytes = bytes.word();

    KtxHeader header;
    header.format = formatOf(glType, glFormat, internalFormat);
    // Ruling out zero sides here also matters below, where __builtin_clz has no defined result for
    // 0.
    if (width == 0 || height == 0 || depth != 0 || arrayElements != 0 || faces != 1) refuse("it is not one 2D texture");
    if (width > uint32_t(MAX_SIDE) || height > uint32_t(MAX_SIDE))
        refuse("its size " + std::to_string(width) + " by " + std::to_string(height) + " is too large");
    header.width = int(width);
    header.height = int(height);
    // Counts the halvings down to 1, the full size included: a longer side of 256 gives 32 - 23 =
    // 9 levels. The limit also keeps the shifts in the loop below 32.
    const int mostLevels = 32 - __builtin_clz(std::max(width, height));
    // Widened before comparing, so a count above the int range cannot turn negative and pass.
    if (int64_t(levels) > mostLevels) refuse("it claims more levels than its size has");
    header.mipLevels = std::max(1, int(levels));  // 0: one level, the rest to be generated
    bytes.skip(keyValueBytes, "its key and value data");

    for (int level = 0; level < header.mipLevels; ++level) {
        const uint32_t stated = bytes.word();
        // A side stops at 1 while the other goes on halving: 8 by 2 is 2 by 1 at level 2.
        const size_t expected = levelBytes(header.format, std::max(width >> level, 1u), std::max(height >> level, 1u));
        if (stated != expected)
            refuse("level " + std::to_string(level) + " claims " + std::to_string(stated) + " bytes, not " +
                   std::to_string(expected));
        if (level == 0) {
            header.level0Offset = bytes.at();
            header.level0Size = expected;
        }
        // Every level of these formats is a whole number of 4-byte words: no padding follows.
        bytes.skip(expected, "its pixels");
    }
    return header;
}

BitmapData KtxReader::decodeLevel0(const uint8_t* data, size_t size)
{
    // Throws before any pixel memory is taken, so the allocation is backed by level bytes that are
    // present: at most 8 times as many, for BC1.
    const KtxHeader header = readHeader(data, size);
    BitmapData bitmap;
    bitmap.width = header.width;
    bitmap.height = header.height;
    try {
        bitmap.pixels.resize(size_t(header.width) * size_t(header.height) * 4);
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as the same error type as bad bytes, so callers handle
        // one exception.
        refuse("its pixels do not fit in memory");
    }
    const uint8_t* level = data + header.level0Offset;
    if (header.format == TextureFormat::Rgba8)
        std::memcpy(bitmap.pixels.data(), level, header.level0Size);
    else
        decodeBlocks(header.format, level, bitmap);
    return bitmap;
}

}  // namespace platform::textures
