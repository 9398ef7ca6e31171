#pragma once

#include "platform/audio/Sound.h"

#include <memory>
#include <string>

namespace core::sounds::soundManager {

// Sounds built into the program, found by name (the path of a preload -1 entry).
class ISoundLibrary {
public:
    virtual ~ISoundLibrary() = default;
    virtual std::shared_ptr<platform::audio::Sound> createSound(const std::string& name) = 0;
};

}  // namespace core::sounds::soundManager
