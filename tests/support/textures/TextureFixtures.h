#pragma once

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

}  // namespace support::textures
