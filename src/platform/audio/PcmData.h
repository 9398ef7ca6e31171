#pragma once

#include <cstdint>
#include <vector>

namespace platform::audio {

// Decoded sound at the mixer's format: interleaved stereo 32-bit float at SAMPLE_RATE.
struct PcmData {
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    std::vector<float> samples;

    int64_t frames() const { return static_cast<int64_t>(samples.size()) / CHANNELS; }
    double lengthMs() const { return static_cast<double>(frames()) * 1000.0 / SAMPLE_RATE; }
};

}  // namespace platform::audio
