#pragma once

#include "core/sounds/soundManager/utils/Utils.h"

#include <string>
#include <vector>

namespace core::sounds::soundManager {

// Picks the next variant of a family by its play behaviour.
class Queue {
public:
    Queue(std::string mainSoundName, std::vector<std::string> soundNums, std::string playBehavior = "random",
          utils::RandomSource random = utils::Utils::systemRandom());

    // The next variant's full name: family, "#", key.
    std::string next();
    void destroy();

private:
    void prepare();

    std::vector<std::string> _soundNums;
    std::string _playBehavior;
    std::string _next;
    std::string _mainSoundName;
    size_t _count = 0;
    utils::RandomSource _random;
};

}  // namespace core::sounds::soundManager
