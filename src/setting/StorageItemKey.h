#pragma once

#include <string>

namespace setting {

// Keys of the local store "velmora.tavvix".
class StorageItemKey {
public:
    static inline const std::string PROGRESS = "velmora.tavvix.progress.so";   // the unfinished game, JSON text
    static inline const std::string SOUND_MUTE = "velmora.tavvix.sound_mute";  // 1 muted, 0 not
};

}  // namespace setting
