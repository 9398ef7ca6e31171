/*
 * Places a region, given in its parent's points, inside the parent's own texture coordinates, so
 * nested regions compose down to the root.
 */
#include "platform/textures/SubTexture.h"

namespace platform::textures {

SubTexture::SubTexture(std::shared_ptr<Texture> parent, base::Rectangle region, bool ownsParent,
                       std::optional<base::Rectangle> frame)
    : Texture(frame), _parent(std::move(parent)), _region(region), _ownsParent(ownsParent)
{}

SubTexture::Rectangle SubTexture::uvRect() const
{
    base::Rectangle p = _parent->uvRect();
    double pw = _parent->contentWidth(), ph = _parent->contentHeight();
    // An empty parent would mean dividing by zero.
    if (pw <= 0 || ph <= 0) return {p.x, p.y, 0, 0};
    // In a parent 100 wide covering 0 to 1, x 50 and width 25 give 0.5 and 0.25.
    return {p.x + _region.x / pw * p.width, p.y + _region.y / ph * p.height, _region.width / pw * p.width,
            _region.height / ph * p.height};
}

void SubTexture::dispose()
{
    if (_ownsParent) _parent->dispose();
}

}  // namespace platform::textures
