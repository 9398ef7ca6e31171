#pragma once

#include "platform/audio/Sound.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform::audio {

class AudioEngine;

// Makes playable sounds from file bytes. Virtual so tests can hand out sounds of their own.
class SoundFactory {
public:
    explicit SoundFactory(AudioEngine& engine) : _engine(&engine) {}
    virtual ~SoundFactory() = default;

    // A whole MP3 file held in memory; null when its frame headers show no MP3. Its length is
    // known at once; the samples decode on a thread of their own, and a first play waits for them.
    virtual std::shared_ptr<Sound> fromMp3(std::span<const uint8_t> bytes);

    // Raw little-endian samples, format "short" (16-bit signed) or "float" (32-bit IEEE), mono or
    // stereo, any rate; null when the description is unusable.
    virtual std::shared_ptr<Sound> fromSamples(std::span<const uint8_t> bytes, int64_t frames,
                                               const std::string& format, bool stereo, int sampleRate);

protected:
    SoundFactory() = default;  // for factories that make sounds of their own

private:
    AudioEngine* _engine = nullptr;
};

}  // namespace platform::audio
