// texture_fixtures <folder>: writes the small pictures the texture tests decode, the same bytes
// every run:
//   bc1.ktx, bc2.ktx, bc3.ktx  KTX 1.1 files of 8 by 4 pixels, one S3TC format each, two blocks of
//                              known colours (bc1.ktx also holds a second, 4 by 2 level)
//   picture.bmp                5 by 3 pixels with alpha, the source of the JPEG XR fixture
// The colours of every pixel are written out in the tests that read these files.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t GL_RGB = 0x1907;
constexpr uint32_t GL_RGBA = 0x1908;
constexpr uint32_t DXT1_RGBA = 0x83F1;
constexpr uint32_t DXT3 = 0x83F2;
constexpr uint32_t DXT5 = 0x83F3;

void put32(Bytes& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void put16(Bytes& out, uint16_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

// Four rows of four 2-bit indices, the first pixel in the lowest bits.
uint32_t indices2(const std::array<int, 16>& index)
{
    uint32_t bits = 0;
    for (int i = 0; i < 16; ++i) bits |= uint32_t(index[i]) << (2 * i);
    return bits;
}

Bytes colourBlock(uint16_t colour0, uint16_t colour1, const std::array<int, 16>& index)
{
    Bytes block;
    put16(block, colour0);
    put16(block, colour1);
    put32(block, indices2(index));
    return block;
}

// Sixteen 4-bit alphas.
Bytes explicitAlpha(const std::array<int, 16>& alpha)
{
    Bytes block(8, 0);
    for (int i = 0; i < 16; ++i) block[i / 2] |= uint8_t(alpha[i] << (4 * (i % 2)));
    return block;
}

// Two end alphas and sixteen 3-bit indices.
Bytes interpolatedAlpha(uint8_t alpha0, uint8_t alpha1, const std::array<int, 16>& index)
{
    Bytes block{alpha0, alpha1};
    uint64_t bits = 0;
    for (int i = 0; i < 16; ++i) bits |= uint64_t(index[i]) << (3 * i);
    for (int i = 0; i < 6; ++i) block.push_back(uint8_t(bits >> (8 * i)));
    return block;
}

Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes ktx(uint32_t internalFormat, uint32_t baseFormat, uint32_t width, uint32_t height,
          const std::vector<Bytes>& levels)
{
    Bytes out = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
    put32(out, 0x04030201);
    for (uint32_t field : {0u, 1u, 0u, internalFormat, baseFormat, width, height, 0u, 0u, 1u, uint32_t(levels.size())})
        put32(out, field);
    const Bytes keyValue = {'K', 'T', 'X', 'o', 'r', 'i', 'e', 'n', 't', 'a', 't', 'i',
                            'o', 'n', 0,   'S', '=', 'r', ',', 'T', '=', 'd', 0,   0};
    put32(out, uint32_t(keyValue.size() + 4));
    put32(out, uint32_t(keyValue.size()));
    out.insert(out.end(), keyValue.begin(), keyValue.end());
    for (const Bytes& level : levels) {
        put32(out, uint32_t(level.size()));
        out.insert(out.end(), level.begin(), level.end());
    }
    return out;
}

constexpr uint16_t RED = 0xF800, GREEN = 0x07E0, BLUE = 0x001F, WHITE = 0xFFFF, BLACK = 0x0000;

// Row by row: all index 0, all 1, all 2, all 3.
constexpr std::array<int, 16> BY_ROW = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
// Column by column: 0, 1, 2, 3 in every row.
constexpr std::array<int, 16> BY_COLUMN = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};

Bytes bc1()
{
    // Left block: red above blue, four colours. Right block: green before white, so three
    // colours and a transparent fourth.
    const Bytes level0 = join({colourBlock(RED, BLUE, BY_ROW), colourBlock(GREEN, WHITE, BY_COLUMN)});
    const Bytes level1 = colourBlock(WHITE, BLACK, {});
    return ktx(DXT1_RGBA, GL_RGBA, 8, 4, {level0, level1});
}

Bytes bc2()
{
    // Alphas 0, 5, 10, 15 down the rows of the left block, 15 everywhere in the right.
    std::array<int, 16> full;
    full.fill(15);
    const std::array<int, 16> rows = {0, 0, 0, 0, 5, 5, 5, 5, 10, 10, 10, 10, 15, 15, 15, 15};
    return ktx(
        DXT3, GL_RGBA, 8, 4,
        {join({explicitAlpha(rows), colourBlock(GREEN, BLUE, {}), explicitAlpha(full), colourBlock(BLUE, GREEN, {})})});
}

Bytes bc3()
{
    // Left block: eight alphas from 255 to 0, indices 0 to 7 in reading order of the first two
    // rows, then 0 and 1 alternating. Right block: six alphas and the two fixed ones.
    const std::array<int, 16> eight = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 0, 1, 0, 1, 0, 1};
    const std::array<int, 16> six = {0, 1, 2, 3, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7};
    return ktx(DXT5, GL_RGBA, 8, 4,
               {join({interpolatedAlpha(255, 0, eight), colourBlock(WHITE, BLACK, {}), interpolatedAlpha(0, 255, six),
                      colourBlock(RED, BLACK, {})})});
}

// A 32-bit BMP, bottom row first, of pixel (x, y) = (50x, 80y, 30(x + y), 255 or 128 by parity).
Bytes picture()
{
    constexpr int width = 5, height = 3;
    Bytes pixels;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            for (int channel : {30 * (x + y), 80 * y, 50 * x, (x + y) % 2 == 0 ? 255 : 128})
                pixels.push_back(uint8_t(channel));
    Bytes out = {'B', 'M'};
    put32(out, uint32_t(54 + pixels.size()));
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, width);
    put32(out, height);
    put16(out, 1);
    put16(out, 32);
    for (uint32_t field : {0u, uint32_t(pixels.size()), 2835u, 2835u, 0u, 0u}) put32(out, field);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

bool write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: texture_fixtures <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const bool written = write(folder / "bc1.ktx", bc1()) && write(folder / "bc2.ktx", bc2()) &&
                         write(folder / "bc3.ktx", bc3()) && write(folder / "picture.bmp", picture());
    if (!written) std::fprintf(stderr, "texture_fixtures: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}
