#pragma once

#include <memory>
#include <string>

namespace platform::textures {
class Texture;
}

namespace core::ui {

// The texture service as the toolkit needs it: atlas regions by name. The texture manager
// serves it; tests hand in a small fake.
class ITextureSource {
public:
    virtual ~ITextureSource() = default;

    // The region of that name in any loaded atlas, or null.
    virtual std::shared_ptr<platform::textures::Texture> getTextureInAtlas(const std::string& name) const = 0;
};

} // namespace core::ui
