/*
 * Wraps a VelButton in a control and optionally limits presses to a collider shape. Without a
 * collider the inner button handles touches alone and onTouch returns at once. With one, onTouch
 * passes the touch to ButtonTouch::follow, which drives hoverMode, downMode and upMode; these meet
 * in setMode, which switches the inner button on or off and records the hover and down flags.
 */
#include "core/ui/guiSystem/button/UIButton.h"

#include "core/ui/guiSystem/buttonColliders/CircleCollider.h"
#include "platform/display/TouchEvent.h"

namespace core::ui::guiSystem::button {

using platform::display::ButtonTouch;
using platform::display::TouchEvent;

UIButton::UIButton(const std::string& nameIn, IApplicationContext* context, TexturePtr upStateSprite,
                   TexturePtr downStateSprite, const std::optional<UITextFormat>& buttonText,
                   ImagePtr focusStateSpriteIn, TexturePtr overStateSprite)
    : Control(nameIn, context, std::move(focusStateSpriteIn))
{
    // With neither an over nor a down texture this stays null, and VelButton then uses the up
    // texture for both.
    if (!overStateSprite) overStateSprite = downStateSprite;
    _button = std::make_shared<VelButton>(std::move(upStateSprite), "", std::move(overStateSprite),
                                          std::move(downStateSprite));
    if (buttonText) {
        _button->setText(buttonText->text);
        _button->setFontName(buttonText->fontName);
        _button->setFontSize(buttonText->fontSize);
        _button->setFontColor(buttonText->color);
        _button->setFontBold(buttonText->bold);
    }
    addChildAt(_button, 0);
    // Takes the label out of view but keeps the field with the font settings made above, so a
    // later setText appears in that style.
    _button->setText("");
    _button->addEventListener(platform::events::Event::TRIGGERED, this, &UIButton::onButtonClicked);
    _button->addEventListener(TouchEvent::TOUCH, this, &UIButton::onTouch);
}

void UIButton::addCircleCollider(double radius)
{
    addCustomCollider(std::make_shared<buttonColliders::CircleCollider>(radius));
}

void UIButton::addCustomCollider(ColliderPtr collider)
{
    _customCollider = std::move(collider);
    // The centre is taken from the size at this moment: 100 by 60 gives (50, 30). A later change
    // of size does not move it.
    _customCollider->x = width() / 2;
    _customCollider->y = height() / 2;
    // Collider mode disables the inner button between presses, and full alpha keeps that from
    // dimming it.
    _button->setAlphaWhenDisabled(1);
    _button->setUseHandCursor(false);
}

void UIButton::onTouch(TouchEvent& event)
{
    if (!_customCollider) return;
    const platform::display::Touch* touch = event.getTouch(_button.get());
    if (!touch) return;
    // A hover that has left the button is ended before the touch is followed, so follow starts
    // from cleared flags.
    if (_button->enabled() && _isHovered && !event.interactsWith(this)) upMode();

    const auto inside = [&] {
        // The shape is tested relative to its own centre. For an unscaled button at global (200,
        // 100) with its centre at (50, 30), the centre is (250, 130), and a touch at (260, 130) is
        // tested as (10, 0).
        const platform::base::Point centre = localToGlobal({_customCollider->x, _customCollider->y});
        return _customCollider->hitTestPoint({touch->globalX() - centre.x, touch->globalY() - centre.y});
    };
    ButtonTouch::follow(*this, touch->phase(), _isDown, _isHovered, event.interactsWith(this), inside);
}

void UIButton::hoverMode()
{
    setMode(VelButton::OVER_STATE, true, false);
}

void UIButton::downMode()
{
    setMode(VelButton::DOWN_STATE, false, true);
}

// Between presses the inner button stays disabled at full alpha, so it ignores touches
// outside the collider.
void UIButton::upMode()
{
    setMode(VelButton::UP_STATE, false, false);
}

void UIButton::setMode(unsigned state, bool hovered, bool down)
{
    const bool active = state != VelButton::UP_STATE;
    // Must come before setContents: when the enabled flag changes, VelButton goes back to the up
    // texture, which would undo the look chosen for the hover or down mode.
    _button->setEnabled(active);
    _button->setUseHandCursor(active);
    _button->setContents(state);
    _isHovered = hovered;
    _isDown = down;
}

void UIButton::destroy()
{
    // The inner button leaves the tree first but stays valid for the calls below, because _button
    // still owns a share of it.
    removeChildren();
    _button->removeEventListener(platform::events::Event::TRIGGERED, this, &UIButton::onButtonClicked);
    _button->removeEventListener(TouchEvent::TOUCH, this, &UIButton::onTouch);
    _button->dispose();
    Control::destroy();
}

std::shared_ptr<Control> UIButton::clone(IApplicationContext* context, bool recursive)
{
    // Width and height can be 0 because the constructor does not read them from the format.
    UITextFormat format(0, 0, _button->text(), _button->fontName(), _button->fontSize(), _button->fontColor(),
                        _button->textHAlign(), _button->fontBold());
    auto copy = std::make_shared<UIButton>(name(), context, _button->upState(), nullptr, format);
    shallowCopy(*this, *copy);
    if (recursive) deepCopy(this, *copy, context);
    return copy;
}

}  // namespace core::ui::guiSystem::button
