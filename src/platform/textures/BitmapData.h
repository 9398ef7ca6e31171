#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::textures {

// Decoded pixels, row-major, 4 bytes a pixel in R, G, B, A order, not premultiplied.
struct BitmapData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    size_t byteSize() const { return pixels.size(); }
};

}  // namespace platform::textures
