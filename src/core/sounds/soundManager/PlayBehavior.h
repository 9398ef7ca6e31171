#pragma once

#include <string>

namespace core::sounds::soundManager {

// The order in which a family plays its variants.
class PlayBehavior {
public:
    static inline const std::string SHUFFLE = "shuffle";
    static inline const std::string SEQUENCE = "sequence";
    static inline const std::string RANDOM = "random";
    static inline const std::string NONE = "none";
};

}  // namespace core::sounds::soundManager
