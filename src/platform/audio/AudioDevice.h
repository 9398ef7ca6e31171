#pragma once

namespace platform::audio {

// Where the mixer's output goes.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool silent() const = 0;
    // Main-thread tick; a device without its own thread renders here.
    virtual void update() {}
};

}  // namespace platform::audio
