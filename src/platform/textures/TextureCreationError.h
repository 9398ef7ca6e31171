#pragma once

#include <stdexcept>
#include <string>

namespace platform::textures {

// Raised when the device cannot make a texture: too large for it, or a kind it cannot upload.
class TextureCreationError : public std::runtime_error {
public:
    explicit TextureCreationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::textures
