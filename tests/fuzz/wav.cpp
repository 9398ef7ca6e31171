#include "core/sounds/soundManager/utils/Utils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto wav = core::sounds::soundManager::utils::Utils::parseWavSound({data, size});
    if (wav.data()) {
        // What the reader hands on must describe the bytes it kept.
        if (wav.blockAlign() <= 0 || wav.samplesPerSec() <= 0 || wav.data()->size() > size) std::abort();
        if (wav.frames() * wav.blockAlign() > static_cast<int64_t>(wav.data()->size())) std::abort();
    }
    return 0;
}
