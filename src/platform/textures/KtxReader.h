#pragma once

#include "platform/textures/BitmapData.h"
#include "platform/textures/TextureFormat.h"

#include <cstddef>
#include <cstdint>

namespace platform::textures {

// What a KTX 1.1 file holds: a 2D texture of S3TC blocks (BC1, BC2, BC3) or of RGBA8 pixels.
struct KtxHeader {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Bc1;
    int mipLevels = 1;        // the levels the file holds
    size_t level0Offset = 0;  // where the first level's bytes start
    size_t level0Size = 0;
};

// Reads the compressed textures' container, bytes from outside: every size in the header is
// checked against the bytes there are before anything is read at it. Sides are at most
// MAX_SIDE; an array, cube, 3D or 1D texture is refused. Either endianness.
class KtxReader {
public:
    static constexpr int MAX_SIDE = 16384;

    // Throws TextureCreationError when the bytes are no such texture, are cut, or their header
    // gives sizes that the bytes do not have.
    static KtxHeader readHeader(const uint8_t* data, size_t size);
    // The first level as RGBA pixels, not premultiplied. Throws as readHeader does.
    static BitmapData decodeLevel0(const uint8_t* data, size_t size);
};

}  // namespace platform::textures
