#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace support::textures {

// A file the build's texture_fixtures tool wrote (tools/texturefixtures): "bc1.ktx", "bc2.ktx",
// "bc3.ktx", "picture.bmp" and "picture.jxr". Empty when it is missing.
inline std::vector<uint8_t> textureFixture(const std::string& name)
{
    std::ifstream in(std::string(TAVVIX_BINARY_DIR) + "/fixtures/textures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The RGBA pixels of picture.bmp (5 by 3), which the build encodes losslessly into picture.jxr.
inline std::vector<uint8_t> fixturePicturePixels()
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (int channel : {50 * x, 80 * y, 30 * (x + y), (x + y) % 2 == 0 ? 255 : 128})
                rgba.push_back(uint8_t(channel));
    return rgba;
}

// The RGBA pixel (x, y) of the 8 by 4 KTX fixture of a format ("bc1", "bc2" or "bc3"): the blocks
// tools/texturefixtures writes, decoded by hand.
inline std::array<uint8_t, 4> fixtureKtxPixel(const std::string& format, int x, int y)
{
    const bool left = x < 4;
    const int column = x % 4, index = y * 4 + column;
    if (format == "bc1") {
        if (left) {  // red and blue: four colours, by row
            const std::array<std::array<uint8_t, 4>, 4> rows = {
                {{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}}};
            return rows[y];
        }
        // green before white: three colours and a transparent fourth, by column
        const std::array<std::array<uint8_t, 4>, 4> columns = {
            {{0, 255, 0, 255}, {255, 255, 255, 255}, {127, 255, 127, 255}, {0, 0, 0, 0}}};
        return columns[column];
    }
    if (format == "bc2") {
        if (left) return {0, 255, 0, uint8_t(y * 85)};
        return {0, 0, 255, 255};
    }
    const std::array<uint8_t, 8> eight = {255, 0, 218, 182, 145, 109, 72, 36};
    const std::array<uint8_t, 8> six = {0, 255, 51, 102, 153, 204, 0, 255};
    const int code = index < 8 ? index : (left ? index % 2 : 6 + index % 2);
    if (left) return {255, 255, 255, eight[code]};
    return {255, 0, 0, six[code]};
}

// The whole 8 by 4 picture of fixtureKtxPixel, row by row.
inline std::vector<uint8_t> fixtureKtxPixels(const std::string& format)
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            for (uint8_t channel : fixtureKtxPixel(format, x, y)) rgba.push_back(channel);
    return rgba;
}

}  // namespace support::textures
