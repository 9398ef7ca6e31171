#pragma once

#include "platform/audio/PcmData.h"

#include <cstdint>
#include <memory>
#include <span>

namespace platform::audio {

// Turns file bytes into the mixer's format.
class PcmDecoder {
public:
    enum class SampleFormat { Int16, Float32 };

    // A whole MP3 file, gapless (encoder delay and padding removed), mp3Frames long: 16-bit
    // samples when it is at the mixer's rate, float when resampled; null when no frame decodes.
    static std::shared_ptr<PcmData> decodeMp3(std::span<const uint8_t> bytes);
    // The frames decodeMp3 gives, from the frame headers alone; 0 when the bytes are no MP3.
    static int64_t mp3Frames(std::span<const uint8_t> bytes);

    // Interleaved little-endian samples at 8000 to 384000 Hz, resampled; null for a channel count
    // other than 1 or 2 or a rate outside that range. Only whole frames present in bytes are used.
    static std::shared_ptr<PcmData> convert(std::span<const uint8_t> bytes, int64_t frames, SampleFormat format,
                                            int channels, int sampleRate);

private:
    static std::shared_ptr<PcmData> resample(const float* samples, int64_t frames, int channels, int sampleRate);
};

}  // namespace platform::audio
