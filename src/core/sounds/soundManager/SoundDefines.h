#pragma once

namespace core::sounds::soundManager {

class SoundDefines {
public:
    static constexpr int TYPE_ALL = -1;
    static constexpr int TYPE_SFX = 0;
    static constexpr int TYPE_MUSIC = 1;
    static constexpr int TYPE_VOICEOVER = 2;
    static constexpr int TYPE_NUM = 3;

    static constexpr int DEFAULT_LOOPS = -2;  // the sound's own looping
    static constexpr int INFINITE_LOOPS = -1;
    static constexpr int RANDOM_POSITION = -1;

    static constexpr double MAX_PLAYBACKS = 32;  // unused; a sound's own default limit is 35
};

}  // namespace core::sounds::soundManager
