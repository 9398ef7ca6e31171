#pragma once

#include <string>

namespace core::sounds::soundManager {

// What a play does when its sound already has its most channels.
class PlaybacksBehavior {
public:
    static inline const std::string STEAL_OLDEST = "StealOldest";
    static inline const std::string STEAL_NEWEST = "StealNewest";
    static inline const std::string STEAL_QUIETEST = "StealQuietest";
    static inline const std::string NONE = "None";
};

}  // namespace core::sounds::soundManager
