/*
 * Derives frame count and duration from the stored bytes and format.
 */
#include "core/sounds/soundManager/utils/Wav.h"

namespace core::sounds::soundManager::utils {

int64_t Wav::frames() const
{
    return _data && _blockAlign > 0 ? static_cast<int64_t>(_data->size()) / _blockAlign : 0;
}

double Wav::lengthMs() const
{
    if (!_data || _samplesPerSec <= 0) return 0;
    double bytesPerSample = _format == FORMAT_FLOAT ? 4 : 2;
    double channels = _stereo ? 2 : 1;
    // 176400 bytes of 16-bit stereo at 44100 Hz give 176400 * 1000 / (44100 * 2 * 2) = 1000 ms.
    return static_cast<double>(_data->size()) * 1000.0 / (_samplesPerSec * channels * bytesPerSample);
}

}  // namespace core::sounds::soundManager::utils
