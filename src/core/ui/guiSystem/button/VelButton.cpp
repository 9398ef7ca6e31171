/*
 * Shows one of three textures in a single image and turns touches into state changes. onTouch maps
 * mState to a ButtonTouch look, asks ButtonTouch::step what the touch means and carries out the
 * answer through setContents. setContents records the state, swaps the texture and places the
 * contents sprite, which also holds the label. A release, from a press or a hover, returns to the
 * up state and sends the triggered event.
 */
#include "core/ui/guiSystem/button/VelButton.h"

#include "core/ui/guiSystem/button/PointerCursor.h"
#include "platform/display/TouchEvent.h"

namespace core::ui::guiSystem::button {

using platform::display::ButtonTouch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// The null check in checkedUp runs before the height is read, as braces evaluate left to right.
// Missing down and over textures each fall back to the up texture. The image is added before any
// text, so the label lies above it.
VelButton::VelButton(TexturePtr upState, const std::string& text, TexturePtr overState, TexturePtr downState)
    : ButtonContents({0, 0, ButtonTouch::checkedUp(upState)->width(), upState->height()}, downState ? 1.0 : 0.9),
      mBackground(std::make_shared<platform::display::Image>(upState)),
      mUpState(upState),
      mDownState(downState ? downState : upState),
      mOverState(overState ? overState : upState)
{
    mContents->addChild(mBackground);
    addChild(mContents);
    DisplayObject::setUseHandCursor(true);
    addEventListener(TouchEvent::TOUCH, this, &VelButton::onTouch);
    if (!text.empty()) setText(text);
}

void VelButton::showTexture(const TexturePtr& texture)
{
    mBackground->setTexture(texture);
    // Textures may differ in size; without this the image would keep the size of the previous one.
    mBackground->readjustSize();
}

void VelButton::setContents(unsigned state)
{
    mState = state;
    switch (state) {
    case UP_STATE:
        showTexture(mUpState);
        mContents->setPosition(0, 0);
        break;
    case OVER_STATE: {
        // An over look of another size stays centred where the previous look was.
        const double oldWidth = mBackground->width(), oldHeight = mBackground->height();
        // The old size is read before this swap. Going from 100 by 40 to 120 by 50 moves the
        // contents by (-10, -5), half the growth on each axis. Entering the over state again moves
        // nothing, as both sizes are then equal.
        showTexture(mOverState);
        mContents->setPosition(mContents->x() + (oldWidth - mBackground->width()) / 2,
                               mContents->y() + (oldHeight - mBackground->height()) / 2);
        break;
    }
    case DOWN_STATE:
        showTexture(mDownState);
        // The contents move but keep full size: at 0.9 a 100 by 40 texture shifts by (5, 2). With
        // a down texture given at construction the scale starts at 1.0 and the shift is 0.
        mContents->setPosition((1 - mScaleWhenDown) / 2 * mBackground->width(),
                               (1 - mScaleWhenDown) / 2 * mBackground->height());
        break;
    // An unknown state is stored but leaves texture and position as they are.
    default: break;
    }
    mContents->setScale(1);
}

void VelButton::setUpState(TexturePtr value)
{
    if (value == mUpState) return;
    // A null texture is rejected by checkedUp before the assignment, so the old one stays in
    // place.
    mUpState = ButtonTouch::checkedUp(value);
    if (mState == UP_STATE) mBackground->setTexture(mUpState);
}

void VelButton::setDownState(TexturePtr value)
{
    if (value == mDownState) return;
    // Null means the up texture of this moment; a later setUpState does not change this field.
    mDownState = value ? value : mUpState;
    if (mState == DOWN_STATE) mBackground->setTexture(mDownState);
}

void VelButton::setOverState(TexturePtr value)
{
    if (value == mOverState) return;
    mOverState = value ? value : mUpState;
    if (mState == OVER_STATE) mBackground->setTexture(mOverState);
}

void VelButton::setEnabled(bool value)
{
    if (value == mEnabled) return;
    mEnabled = value;
    mContents->setAlpha(value ? 1 : mAlphaWhenDisabled);
    // Enabling and disabling both show the up look at its rest position, so a caller wanting
    // another look must call setContents afterwards.
    showTexture(mUpState);
    mContents->setPosition(0, 0);
    mContents->setScale(1);
}

void VelButton::onTouch(TouchEvent& event)
{
    PointerCursor::show(useHandCursor() && mEnabled && event.interactsWith(this));

    const platform::display::Touch* touch = event.getTouch(this);
    // The game follows one finger: a second one neither presses nor releases a button.
    if (touch && touch->id() != 0) return;
    auto* target = dynamic_cast<platform::display::DisplayObject*>(event.target());
    // The hover is looked up on the event's target, which need not be this button; a target that
    // is no display object counts as no hover.
    const platform::display::Touch* hover = target ? event.getTouch(target, TouchPhase::Hover) : nullptr;
    // Handles the pointer leaving. It has to run before the return for a missing touch, or the
    // over look would remain.
    if (mEnabled && !touch && !hover && mState != UP_STATE) {
        setContents(UP_STATE);
        return;
    }
    if (!mEnabled || !touch) return;

    const auto look = mState == DOWN_STATE   ? ButtonTouch::Look::Down
                      : mState == OVER_STATE ? ButtonTouch::Look::Over
                                             : ButtonTouch::Look::Up;
    switch (ButtonTouch::step(touch->phase(), look, [&] { return ButtonTouch::inReach(*this, nullptr, *touch); })) {
    case ButtonTouch::Step::Hover: setContents(OVER_STATE); break;
    case ButtonTouch::Step::Press: setContents(DOWN_STATE); break;
    case ButtonTouch::Step::DragOff: setContents(UP_STATE); break;
    case ButtonTouch::Step::Release:
    case ButtonTouch::Step::ReleaseOver:  // a hover that ends on the button triggers too
        // Reset before the event goes out, so a listener finds the button in its up state and can
        // change it without being overwritten here.
        setContents(UP_STATE);
        dispatchEventWith(platform::events::Event::TRIGGERED, true);
        break;
    case ButtonTouch::Step::None: break;
    }
}

void VelButton::dispose()
{
    removeEventListener(TouchEvent::TOUCH, this, &VelButton::onTouch);
    disposeLabel();
    DisplayObjectContainer::dispose();
}

}  // namespace core::ui::guiSystem::button
