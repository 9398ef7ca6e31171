/*
 * Draws a texture into the quad's rectangle, scaled to the quad's size and mixed with its colour
 * and alpha.
 */
#include "platform/display/Image.h"

#include "platform/render/RenderSupport.h"

#include <stdexcept>

namespace platform::display {

namespace {
const Image::TexturePtr& checked(const Image::TexturePtr& texture)
{
    if (!texture) throw std::invalid_argument("Texture cannot be null");
    return texture;
}
}  // namespace

// The base is built before _texture, which leaves the parameter whole while its size is read; the
// move comes after.
Image::Image(TexturePtr texture) : Quad(checked(texture)->width(), texture->height()), _texture(std::move(texture)) {}

void Image::setTexture(TexturePtr texture)
{
    checked(texture);
    _texture = std::move(texture);
}

void Image::readjustSize()
{
    setQuadSize(_texture->width(), _texture->height());
}

void Image::render(render::RenderSupport& support, double parentAlpha)
{
    // A trimmed region sits inside the full frame at the frame's offset.
    base::Rectangle area{0, 0, quadWidth(), quadHeight()};
    if (const auto& frame = _texture->frame(); frame && frame->width > 0 && frame->height > 0) {
        // Scales frame units to the quad: a quad 100 wide over a frame 50 wide gives sx 2, and a
        // frame x of -5 puts the region at 10.
        const double sx = quadWidth() / frame->width, sy = quadHeight() / frame->height;
        area = {-frame->x * sx, -frame->y * sy, _texture->contentWidth() * sx, _texture->contentHeight() * sy};
    }
    support.drawQuad(area, color(), parentAlpha * alpha(), _texture.get());
}

}  // namespace platform::display
