// Feeds arbitrary bytes to the zip reader: it must end in entries or a ZipFormatError.
#include "core/assets/fileManager/FileZip.h"
#include "core/assets/fileManager/ZipFormatError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using core::assets::fileManager::FileZip;
    const std::vector<uint8_t> bytes(data, data + size);
    try {
        // A small cap keeps each run fast; the reader's limit logic is the same at any size.
        FileZip::unZipFile(bytes, "fuzz/", 1 << 20);
    } catch (const core::assets::fileManager::ZipFormatError&) {}
    return 0;
}
