#pragma once

#include <stdexcept>

namespace platform::textures {

// Raised when a texture is asked for before any GPU context exists.
class MissingContextError : public std::runtime_error {
public:
    MissingContextError() : std::runtime_error("Texture creation requires a GPU context") {}
};

}  // namespace platform::textures
