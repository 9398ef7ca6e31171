/*
 * Runs a button whose look is a whole display container rather than a texture. A touch event
 * reaches onTouch, which filters it and lets ButtonTouch::follow call the mode methods; these swap
 * the look through show and set the scale, position and flags. A release step is then announced as
 * a triggered event. The look sits at index 0 of the contents and the label above it, so both
 * shrink together.
 */
#include "core/ui/guiSystem/button/UICustomButton.h"

#include "core/ui/guiSystem/button/PointerCursor.h"
#include "platform/display/TouchEvent.h"

namespace core::ui::guiSystem::button {

using platform::display::ButtonTouch;
using platform::display::TouchEvent;

// The braces evaluate left to right, so checkedUp rejects a null up look before its height is
// read. A missing hover look falls back to the down look, and that to the up look, which relies on
// mDownState being declared before mHoverState.
UICustomButton::UICustomButton(const std::string& nameIn, IApplicationContext* context, LookPtr upState,
                               const std::string& text, LookPtr downState, LookPtr hoverState,
                               ImagePtr focusStateSpriteIn)
    : Control(nameIn, context, std::move(focusStateSpriteIn)),
      ButtonContents({0, 0, ButtonTouch::checkedUp(upState)->width(), upState->height()}, downState ? 1.0 : 0.9),
      mUpState(upState),
      mDownState(downState ? downState : upState),
      mHoverState(hoverState ? hoverState : mDownState)
{
    addChild(mContents);
    show(mUpState);
    DisplayObject::setUseHandCursor(true);
    addEventListener(TouchEvent::TOUCH, this, &UICustomButton::onTouch);
    if (!text.empty()) setText(text);
}

// The look goes under the label, so the label stays readable in every state.
void UICustomButton::show(const LookPtr& look)
{
    // States often share one container through the fallbacks; then there is nothing to swap, and
    // the child list stays untouched.
    if (mBackground == look) return;
    if (mBackground) mContents->removeChild(mBackground.get());
    mBackground = look;
    mContents->addChildAt(mBackground, 0);
}

void UICustomButton::hoverMode()
{
    shrinkInto(mHoverState, true);
}

void UICustomButton::downMode()
{
    shrinkInto(mDownState, false);
}

void UICustomButton::shrinkInto(const LookPtr& look, bool hovered)
{
    // Shown first, because the offset below is worked out from the size of the new look.
    show(look);
    // A scale of 0 turns the shrinking off. Otherwise the offset keeps the look centred: at 0.9 a
    // 200 by 100 look moves by (10, 5) and covers 10 to 190 across. At 1.0 the offset is 0.
    if (mScaleWhenDown != 0) {
        mContents->setScale(mScaleWhenDown);
        mContents->setPosition((1 - mScaleWhenDown) / 2 * mBackground->width(),
                               (1 - mScaleWhenDown) / 2 * mBackground->height());
    }
    mIsHovered = hovered;
    // Exactly one of the two flags is set after this call; upMode clears both.
    mIsDown = !hovered;
}

void UICustomButton::upMode()
{
    mIsDown = false;
    mIsHovered = false;
    show(mUpState);
    if (mScaleWhenDown != 0) {
        mContents->setPosition(0, 0);
        mContents->setScale(1);
    }
}

void UICustomButton::onTouch(TouchEvent& event)
{
    const platform::display::Touch* touch = event.getTouch(this);
    // The game follows one finger: a second one neither presses nor releases a button.
    if (touch && touch->id() != 0) return;
    PointerCursor::show(useHandCursor() && mEnabled && event.interactsWith(this));
    // Comes before the check for a missing touch, because the event that ends a hover may carry no
    // touch for this button.
    if (mEnabled && mIsHovered && !event.interactsWith(this)) upMode();
    if (!mEnabled || !touch) return;

    // Reads the touch through its pointer, so it may be called only after the null check above.
    const auto inReach = [&] { return ButtonTouch::inReach(*this, nullptr, *touch); };
    const auto taken =
        ButtonTouch::follow(*this, touch->phase(), mIsDown, mIsHovered, event.interactsWith(this), inReach);
    if (taken == ButtonTouch::Step::Release)  // wherever the press ends
        dispatchEventWith(platform::events::Event::TRIGGERED, true);
}

void UICustomButton::setUpState(LookPtr value)
{
    // Null is ignored, so the up look stays non-null after construction. Down or hover looks that
    // fell back to the old up look keep it, since each field holds its own pointer.
    if (value == mUpState || !value) return;
    mUpState = std::move(value);
    if (!mIsDown) show(mUpState);
}

void UICustomButton::setDownState(LookPtr value)
{
    if (value == mDownState || !value) return;
    mDownState = std::move(value);
    if (mIsDown) show(mDownState);
}

void UICustomButton::setHoverState(LookPtr value)
{
    // Null is ignored here rather than restoring the fallback to the down look.
    if (value == mHoverState || !value) return;
    mHoverState = std::move(value);
    if (mIsHovered) show(mHoverState);
}

void UICustomButton::setEnabled(bool value)
{
    if (value == mEnabled) return;
    mEnabled = value;
    // The disabled alpha is read only when the flag changes, so setAlphaWhenDisabled has to be
    // called before disabling to take effect.
    mContents->setAlpha(value ? 1 : mAlphaWhenDisabled);
    show(mUpState);
    mIsDown = false;
    if (mScaleWhenDown != 0) {
        mContents->setPosition(0, 0);
        mContents->setScale(1);
    }
}

void UICustomButton::destroy()
{
    Control::destroy();
    dispose();
}

void UICustomButton::dispose()
{
    // Unregistered before the base class is disposed of, so no touch is delivered to a button
    // being taken apart.
    removeEventListener(TouchEvent::TOUCH, this, &UICustomButton::onTouch);
    disposeLabel();
    Control::dispose();
}

}  // namespace core::ui::guiSystem::button
