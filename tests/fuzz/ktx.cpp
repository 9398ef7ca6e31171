/*
 * Reads a KTX header from arbitrary bytes, then decodes the first level, checking both results.
 */
#include "platform/textures/KtxReader.h"
#include "platform/textures/TextureCreationError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using platform::textures::KtxReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        // Checking the offset first keeps the subtraction from wrapping.
        const auto header = KtxReader::readHeader(data, size);
        // The first level it points at lies inside the bytes.
        if (header.level0Offset > size || header.level0Size > size - header.level0Offset) std::abort();
        const auto bitmap = KtxReader::decodeLevel0(data, size);
        // Four bytes per pixel: 2 by 3 needs 24.
        if (bitmap.pixels.size() != size_t(bitmap.width) * size_t(bitmap.height) * 4) std::abort();
    } catch (const platform::textures::TextureCreationError&) {}
    return 0;
}
