#pragma once

#include "core/ui/guiSystem/Control.h"

namespace core::ui::guiSystem {

// A control showing one atlas image.
class UIImage : public Control {
public:
    UIImage(const std::string& nameIn, IApplicationContext* context, ImagePtr imageIn,
            ImagePtr focusStateSpriteIn = nullptr);

    // The value last set; false before any set even though the image shows.
    bool enabled() const { return _enabled; }
    const ImagePtr& image() const { return _imageSprite; }

    // True adds the image again on top of the children, false removes it.
    void setEnabled(bool value);
    void setImage(ImagePtr value);

    std::shared_ptr<Control> clone(IApplicationContext* context, bool recursive) override;

protected:
    ImagePtr _imageSprite;
    bool _enabled = false;
};

}  // namespace core::ui::guiSystem
