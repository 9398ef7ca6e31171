#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::audio {

// Decoded sound at the mixer's layout: interleaved stereo at SAMPLE_RATE, as 32-bit float, or
// as 16-bit integers where the source holds no more than that (MP3 music: half the memory).
struct PcmData {
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;
    static constexpr float SHORT_SCALE = 32768.0f;

    std::vector<float> samples;
    std::vector<int16_t> shortSamples;  // used when samples is empty

    size_t sampleCount() const { return samples.empty() ? shortSamples.size() : samples.size(); }
    float sample(size_t at) const { return samples.empty() ? shortSamples[at] / SHORT_SCALE : samples[at]; }
    int64_t frames() const { return static_cast<int64_t>(sampleCount()) / CHANNELS; }
    double lengthMs() const { return static_cast<double>(frames()) * 1000.0 / SAMPLE_RATE; }
};

}  // namespace platform::audio
