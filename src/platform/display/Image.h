#pragma once

#include "platform/display/Quad.h"
#include "platform/textures/Texture.h"

namespace platform::display {

// A texture drawn as a quad; its colour tints the texture (white leaves it as it is).
class Image : public Quad {
public:
    using TexturePtr = std::shared_ptr<textures::Texture>;

    // Throws std::invalid_argument for a null texture.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return _texture; }

    // Keeps the image's present size; call readjustSize to take the new texture's.
    void setTexture(TexturePtr texture);
    void readjustSize();

    void render(render::RenderSupport& support, double parentAlpha) override;

private:
    TexturePtr _texture;
};

}  // namespace platform::display
