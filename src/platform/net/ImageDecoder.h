#pragma once

#include <cstddef>  // before BitmapData.h, which uses size_t

#include "platform/textures/BitmapData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::net {

// Decodes PNG, JPEG XR, JPEG or GIF bytes into RGBA pixels, known by their signatures; nothing
// when the bytes are no such image.
class ImageDecoder {
public:
    static std::optional<textures::BitmapData> decode(const uint8_t* data, size_t size);
    static std::optional<textures::BitmapData> decode(const std::vector<uint8_t>& bytes)
    {
        return decode(bytes.data(), bytes.size());
    }
    // PNG and JPEG XR decode without SDL, so on any thread.
    static bool decodesOnAnyThread(const std::vector<uint8_t>& bytes);
};

}  // namespace platform::net
