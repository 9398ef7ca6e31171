#pragma once

namespace platform::textures {

// How a texture's pixels are held at its source. Every native texture of the SDL renderer is
// RGBA; a compressed one is decoded to RGBA on upload.
enum class TextureFormat {
    Bgra,   // 32-bit pixels, the format of decoded bitmaps
    Rgba8,  // 32-bit pixels in a KTX file
    Bc1,    // S3TC DXT1: 8 bytes a block of 4 by 4 pixels, 1-bit alpha
    Bc2,    // S3TC DXT3: 16 bytes a block, explicit 4-bit alpha
    Bc3,    // S3TC DXT5: 16 bytes a block, interpolated alpha
};

}  // namespace platform::textures
