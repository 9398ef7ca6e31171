#pragma once

#include "platform/display/ButtonTouch.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace platform::display {

class TouchEvent;

// A textured button: a contents sprite holding the background image (and whatever the owner puts
// there). It shows the down texture while pressed and sends a bubbling "triggered" when released
// over it. Without a down texture the contents shrink a little while pressed.
class Button : public DisplayObjectContainer {
public:
    static constexpr double MAX_DRAG_DIST = ButtonTouch::MAX_DRAG_DIST;

    // Throws std::invalid_argument for a null up texture.
    explicit Button(Image::TexturePtr upState, Image::TexturePtr downState = nullptr);

    const Image::TexturePtr& upState() const { return _upState; }
    const Image::TexturePtr& downState() const { return _downState; }
    Sprite* contents() const { return _contents.get(); }
    Image* background() const { return _background.get(); }
    bool enabled() const { return _enabled; }
    bool isDown() const { return _isDown; }
    double scaleWhenDown() const { return _scaleWhenDown; }
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }

    void setUpState(Image::TexturePtr texture);
    void setDownState(Image::TexturePtr texture);
    void setEnabled(bool value);
    void setScaleWhenDown(double value) { _scaleWhenDown = value; }
    void setAlphaWhenDisabled(double value);

private:
    void onTouch(TouchEvent& event);
    void showUp();
    void showDown();

    Image::TexturePtr _upState;
    Image::TexturePtr _downState;
    std::shared_ptr<Sprite> _contents;
    std::shared_ptr<Image> _background;
    double _scaleWhenDown;
    double _alphaWhenDisabled = 0.5;
    bool _enabled = true;
    bool _isDown = false;
};

}  // namespace platform::display
