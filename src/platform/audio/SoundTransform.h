#pragma once

namespace platform::audio {

// Volume 0 to 1 and pan -1 (left) to 1 (right) of one play.
struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;
};

}  // namespace platform::audio
