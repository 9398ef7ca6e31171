#pragma once

#include "core/ui/guiSystem/button/ButtonContents.h"

#include "platform/display/ButtonTouch.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <string>

namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace core::ui::guiSystem::button {

// A three-state texture button: up, over (hover) and down. Sends a bubbling "triggered" when a
// press or a hover ends on it. Its only child is the contents sprite holding the background
// image and the label.
class VelButton : public platform::display::DisplayObjectContainer, public ButtonContents {
public:
    using TexturePtr = platform::display::Image::TexturePtr;
    using Rectangle = platform::base::Rectangle;

    static constexpr unsigned UP_STATE = 0;
    static constexpr unsigned OVER_STATE = 1;
    static constexpr unsigned DOWN_STATE = 2;
    static constexpr double MAX_DRAG_DIST = platform::display::ButtonTouch::MAX_DRAG_DIST;

    // Throws std::invalid_argument "Texture cannot be null" without an up texture.
    explicit VelButton(TexturePtr upState, const std::string& text = "", TexturePtr overState = nullptr,
                       TexturePtr downState = nullptr);

    unsigned state() const { return mState; }
    const TexturePtr& upState() const { return mUpState; }
    const TexturePtr& downState() const { return mDownState; }
    const TexturePtr& overState() const { return mOverState; }
    platform::display::Image* background() const { return mBackground.get(); }

    void setContents(unsigned state);
    void setUpState(TexturePtr value);
    void setDownState(TexturePtr value);
    void setOverState(TexturePtr value);
    void setEnabled(bool value);

    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent& event);
    void showTexture(const TexturePtr& texture);

    std::shared_ptr<platform::display::Image> mBackground;
    TexturePtr mUpState;
    TexturePtr mDownState;
    TexturePtr mOverState;
    unsigned mState = UP_STATE;
};

}  // namespace core::ui::guiSystem::button
