/*
 * Holds one glyph's picture, offsets and advance, with a kerning table keyed by the preceding
 * character's code. The size comes from the texture, so a glyph without one measures 0 by 0 but
 * still has its advance.
 */
#include "core/ui/components/textfield/VelBitmapChar.h"

#include "platform/display/Image.h"
#include "platform/textures/Texture.h"

namespace core::ui::components::textfield {

VelBitmapChar::VelBitmapChar(int id, TexturePtr texture, double xOffset, double yOffset, double xAdvance)
    : _charID(id), _texture(std::move(texture)), _xOffset(xOffset), _yOffset(yOffset), _xAdvance(xAdvance)
{}

double VelBitmapChar::width() const
{
    return _texture ? _texture->width() : 0;
}

double VelBitmapChar::height() const
{
    return _texture ? _texture->height() : 0;
}

void VelBitmapChar::addKerning(int charID, double amount)
{
    // A second amount for the same pair replaces the first.
    _kernings[charID] = amount;
}

double VelBitmapChar::getKerning(int charID) const
{
    const auto it = _kernings.find(charID);
    return it == _kernings.end() ? 0 : it->second;
}

std::shared_ptr<platform::display::Image> VelBitmapChar::createImage() const
{
    // Each call makes a new image on the glyph's shared texture.
    return std::make_shared<platform::display::Image>(_texture);
}

}  // namespace core::ui::components::textfield
