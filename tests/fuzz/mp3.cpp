// The MP3 path of the sound loader: the length read from the frame headers, then the decode,
// libmpg123 behind both. What the decoder hands on must last as long as the headers said, in one
// or two channels (two when resampled).
#include "platform/audio/PcmData.h"
#include "platform/audio/PcmDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

using platform::audio::PcmData;
using platform::audio::PcmDecoder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const int64_t frames = PcmDecoder::mp3Frames(bytes);
    if (frames < 0) std::abort();
    const auto pcm = PcmDecoder::decodeMp3(bytes);
    if (!pcm) return 0;
    if (frames == 0 || pcm->channels < 1 || pcm->channels > PcmData::CHANNELS) std::abort();
    if (!pcm->samples.empty() && pcm->channels != PcmData::CHANNELS) std::abort();
    if (pcm->frames() != frames) std::abort();
    return 0;
}
