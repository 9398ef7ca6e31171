/*
 * Shows an up or a down texture and turns touches into presses and a TRIGGERED event. The button
 * holds _contents, which holds _background; the pressed scale and the disabled alpha are set on
 * _contents, leaving the button's own scale and alpha to its user. ButtonTouch picks the step from
 * the touch phase and the current look, and onTouch carries it out.
 */
#include "platform/display/Button.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

Button::Button(Image::TexturePtr upState, Image::TexturePtr downState)
    : _upState(ButtonTouch::checkedUp(upState)),
      _downState(downState ? std::move(downState) : _upState),
      _contents(std::make_shared<Sprite>()),
      _background(std::make_shared<Image>(_upState)),
      _scaleWhenDown(_downState == _upState ? 0.9 : 1.0)
{
    _contents->addChild(_background);
    addChild(_contents);
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
}

void Button::setUpState(Image::TexturePtr texture)
{
    _upState = ButtonTouch::checkedUp(texture);
    // While the button is held down the new texture waits for showUp().
    if (!_isDown) _background->setTexture(_upState);
}

void Button::setDownState(Image::TexturePtr texture)
{
    _downState = texture ? std::move(texture) : _upState;
    if (_isDown) _background->setTexture(_downState);
}

void Button::setEnabled(bool value)
{
    // Setting the same value again must not reset a button that is being pressed.
    if (_enabled == value) return;
    _enabled = value;
    _contents->setAlpha(value ? 1.0 : _alphaWhenDisabled);
    // Ends a press in progress without a TRIGGERED event.
    showUp();
}

void Button::setAlphaWhenDisabled(double value)
{
    _alphaWhenDisabled = value;
    if (!_enabled) _contents->setAlpha(value);
}

void Button::showUp()
{
    _isDown = false;
    _background->setTexture(_upState);
    _contents->setScale(1);
    _contents->setPosition(0, 0);
}

void Button::showDown()
{
    _isDown = true;
    _background->setTexture(_downState);
    _contents->setScale(_scaleWhenDown);
    // Keeps the shrunken contents centred: at 0.9 a width of 100 becomes 90, so they move 5 to the
    // right.
    _contents->setPosition((1 - _scaleWhenDown) / 2 * _background->width(),
                           (1 - _scaleWhenDown) / 2 * _background->height());
}

void Button::onTouch(TouchEvent& event)
{
    const Touch* touch = event.getTouch(this);
    if (!_enabled || !touch) return;
    const auto look = _isDown ? ButtonTouch::Look::Down : ButtonTouch::Look::Up;
    switch (ButtonTouch::step(touch->phase(), look, [&] { return ButtonTouch::inReach(*this, stage(), *touch); })) {
    case ButtonTouch::Step::Press: showDown(); break;
    case ButtonTouch::Step::DragOff: showUp(); break;
    case ButtonTouch::Step::Release:
        // The up look is back before listeners run, so they find the button at rest.
        showUp();
        dispatchEventWith(events::Event::TRIGGERED, true);
        break;
    default: break;  // no over look
    }
}

}  // namespace platform::display
