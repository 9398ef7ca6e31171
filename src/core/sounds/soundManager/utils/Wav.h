#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core::sounds::soundManager::utils {

// What the WAV reader found: the sample bytes of the "data" chunk (none without a usable one)
// and the format to hand them over with.
class Wav {
public:
    static inline const std::string FORMAT_SHORT = "short";
    static inline const std::string FORMAT_FLOAT = "float";

    const std::optional<std::vector<uint8_t>>& data() const { return _data; }
    const std::string& format() const { return _format; }
    int blockAlign() const { return _blockAlign; }
    int samplesPerSec() const { return _samplesPerSec; }
    bool stereo() const { return _stereo; }

    void setData(std::optional<std::vector<uint8_t>> data) { _data = std::move(data); }
    void setFormat(const std::string& format) { _format = format; }
    void setBlockAlign(int blockAlign) { _blockAlign = blockAlign; }
    void setSamplesPerSec(int samplesPerSec) { _samplesPerSec = samplesPerSec; }
    void setStereo(bool stereo) { _stereo = stereo; }

    int64_t frames() const;   // whole sample frames in data
    double lengthMs() const;  // duration of data; 0 without data

private:
    std::optional<std::vector<uint8_t>> _data;
    std::string _format;
    int _blockAlign = 0;
    int _samplesPerSec = 0;
    bool _stereo = false;
};

}  // namespace core::sounds::soundManager::utils
