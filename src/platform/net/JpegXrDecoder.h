#pragma once

#include <cstddef>  // before BitmapData.h, which uses size_t

#include "platform/textures/BitmapData.h"

#include <cstdint>
#include <optional>

namespace platform::net {

// JPEG XR bytes of 8 bits a channel (RGB, BGR, BGRA, RGBA or grey) into RGBA pixels, on any
// thread. Nothing when the bytes are no such image, or are cut or damaged.
class JpegXrDecoder {
public:
    static bool isJpegXr(const uint8_t* data, size_t size);
    static std::optional<textures::BitmapData> decode(const uint8_t* data, size_t size);
};

}  // namespace platform::net
