#pragma once

#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/button/ButtonLabel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace core::ui::guiSystem::button {

// A button whose looks are display containers built from layout elements. Unlike VelButton it
// shrinks its contents while hovered or pressed (to 90 % without a down look).
class UICustomButton : public Control {
public:
    using LookPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    using Rectangle = platform::base::Rectangle;

    static constexpr double MAX_DRAG_DIST = 50;

    // Throws std::invalid_argument "Texture cannot be null" without an up look.
    UICustomButton(const std::string& nameIn, IApplicationContext* context, LookPtr upState,
                   const std::string& text = "", LookPtr downState = nullptr, LookPtr hoverState = nullptr,
                   ImagePtr focusStateSpriteIn = nullptr);

    const LookPtr& upState() const { return mUpState; }
    const LookPtr& downState() const { return mDownState; }
    const LookPtr& hoverState() const { return mHoverState; }
    double scaleWhenDown() const { return mScaleWhenDown; }
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    bool enabled() const { return mEnabled; }
    bool isDown() const { return mIsDown; }
    bool isHovered() const { return mIsHovered; }
    std::string text() const { return mLabel.text(); }
    Rectangle textBounds() const { return mLabel.bounds(); }
    platform::display::Sprite* contents() const { return mContents.get(); }
    platform::display::DisplayObjectContainer* shownLook() const { return mBackground.get(); }

    void setUpState(LookPtr value);
    void setDownState(LookPtr value);
    void setHoverState(LookPtr value);
    void setScaleWhenDown(double value) { mScaleWhenDown = value; }
    void setAlphaWhenDisabled(double value) { mAlphaWhenDisabled = value; }
    void setEnabled(bool value);
    void setText(const std::string& value) { mLabel.setText(*mContents, value); }
    void setFontName(const std::string& value) { mLabel.make().setFontName(value); }
    void setFontSize(double value) { mLabel.make().setFontSize(value); }
    void setFontColor(uint32_t value) { mLabel.make().setColor(value); }
    void setFontBold(bool value) { mLabel.make().setBold(value); }
    void setTextBounds(const Rectangle& value) { mLabel.setBounds(value); }

    void destroy() override;
    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent& event);
    void show(const LookPtr& look);
    void hoverMode();
    void downMode();
    void shrinkInto(const LookPtr& look, bool hovered);
    void upMode();
    bool insideGrownBounds(double globalX, double globalY);

    LookPtr mUpState;
    LookPtr mDownState;
    LookPtr mHoverState;
    std::shared_ptr<platform::display::Sprite> mContents;
    LookPtr mBackground;
    ButtonLabel mLabel;
    double mScaleWhenDown;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mIsHovered = false;
};

}  // namespace core::ui::guiSystem::button
