/*
 * Keeps one image as a child of the control and swaps or hides it by changing the child list. The
 * control shares ownership of the image, so one taken out of the display tree stays alive and can
 * be added again.
 */
#include "core/ui/guiSystem/UIImage.h"

namespace core::ui::guiSystem {

UIImage::UIImage(const std::string& nameIn, IApplicationContext* context, ImagePtr imageIn, ImagePtr focusStateSpriteIn)
    : Control(nameIn, context, std::move(focusStateSpriteIn)), _imageSprite(std::move(imageIn))
{
    addChild(_imageSprite);
}

void UIImage::setEnabled(bool value)
{
    _enabled = value;
    if (value)
        addChild(_imageSprite);
    else
        removeChild(_imageSprite.get());
}

void UIImage::setImage(ImagePtr value)
{
    // The old image must leave the child list while the field still points to it; after the
    // assignment nothing here could name it.
    if (_imageSprite) removeChild(_imageSprite.get());
    _imageSprite = std::move(value);
    addChild(_imageSprite);
}

std::shared_ptr<Control> UIImage::clone(IApplicationContext* context, bool recursive)
{
    // The copy gets an image of its own over the same texture, so the two controls do not compete
    // for one child. An image must be set, since its texture is read.
    auto copy =
        std::make_shared<UIImage>(name(), context, std::make_shared<platform::display::Image>(_imageSprite->texture()));
    shallowCopy(*this, *copy);
    if (recursive) deepCopy(this, *copy, context);
    return copy;
}

}  // namespace core::ui::guiSystem
