#pragma once

#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/button/ButtonContents.h"
#include "platform/display/ButtonTouch.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace core::ui::guiSystem::button {

// A button whose looks are display containers built from layout elements. Unlike VelButton it
// shrinks its contents while hovered or pressed (to 90 % without a down look).
class UICustomButton : public Control, public ButtonContents {
public:
    using LookPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    using Rectangle = platform::base::Rectangle;

    static constexpr double MAX_DRAG_DIST = platform::display::ButtonTouch::MAX_DRAG_DIST;

    // Throws std::invalid_argument "Texture cannot be null" without an up look.
    UICustomButton(const std::string& nameIn, IApplicationContext* context, LookPtr upState,
                   const std::string& text = "", LookPtr downState = nullptr, LookPtr hoverState = nullptr,
                   ImagePtr focusStateSpriteIn = nullptr);

    const LookPtr& upState() const { return mUpState; }
    const LookPtr& downState() const { return mDownState; }
    const LookPtr& hoverState() const { return mHoverState; }
    bool isDown() const { return mIsDown; }
    bool isHovered() const { return mIsHovered; }
    platform::display::DisplayObjectContainer* shownLook() const { return mBackground.get(); }

    void setUpState(LookPtr value);
    void setDownState(LookPtr value);
    void setHoverState(LookPtr value);
    void setEnabled(bool value);

    void destroy() override;
    void dispose() override;

private:
    friend class platform::display::ButtonTouch;  // drives the three modes

    void onTouch(platform::display::TouchEvent& event);
    void show(const LookPtr& look);
    void hoverMode();
    void downMode();
    void shrinkInto(const LookPtr& look, bool hovered);
    void upMode();

    LookPtr mUpState;
    LookPtr mDownState;
    LookPtr mHoverState;
    LookPtr mBackground;
    bool mIsDown = false;
    bool mIsHovered = false;
};

}  // namespace core::ui::guiSystem::button
