#pragma once

#include "core/ui/guiSystem/button/ButtonLabel.h"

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
class VelButton : public platform::display::DisplayObjectContainer {
public:
    using TexturePtr = platform::display::Image::TexturePtr;
    using Rectangle = platform::base::Rectangle;

    static constexpr unsigned UP_STATE = 0;
    static constexpr unsigned OVER_STATE = 1;
    static constexpr unsigned DOWN_STATE = 2;
    // How far a pressed touch may leave the button, in stage units, before the press is dropped.
    static constexpr double MAX_DRAG_DIST = 50;

    // Throws std::invalid_argument "Texture cannot be null" without an up texture.
    explicit VelButton(TexturePtr upState, const std::string& text = "", TexturePtr overState = nullptr,
                       TexturePtr downState = nullptr);

    unsigned state() const { return mState; }
    const TexturePtr& upState() const { return mUpState; }
    const TexturePtr& downState() const { return mDownState; }
    const TexturePtr& overState() const { return mOverState; }
    double scaleWhenDown() const { return mScaleWhenDown; }
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    bool enabled() const { return mEnabled; }
    std::string text() const { return mLabel.text(); }
    std::string fontName() const { return mLabel.fontName(); }
    double fontSize() const { return mLabel.fontSize(); }
    uint32_t fontColor() const { return mLabel.fontColor(); }
    bool fontBold() const { return mLabel.fontBold(); }
    std::string textVAlign() const { return mLabel.textVAlign(); }
    std::string textHAlign() const { return mLabel.textHAlign(); }
    Rectangle textBounds() const { return mLabel.bounds(); }
    platform::display::Sprite* contents() const { return mContents.get(); }
    platform::display::Image* background() const { return mBackground.get(); }
    platform::display::TextField* label() const { return mLabel.field(); }

    void setContents(unsigned state);
    void setUpState(TexturePtr value);
    void setDownState(TexturePtr value);
    void setOverState(TexturePtr value);
    void setScaleWhenDown(double value) { mScaleWhenDown = value; }
    void setAlphaWhenDisabled(double value) { mAlphaWhenDisabled = value; }
    void setEnabled(bool value);
    void setText(const std::string& value) { mLabel.setText(*mContents, value); }
    void setFontName(const std::string& value) { mLabel.make().setFontName(value); }
    void setFontSize(double value) { mLabel.make().setFontSize(value); }
    void setFontColor(uint32_t value) { mLabel.make().setColor(value); }
    void setFontBold(bool value) { mLabel.make().setBold(value); }
    void setTextVAlign(const std::string& value) { mLabel.make().setVAlign(value); }
    void setTextHAlign(const std::string& value) { mLabel.make().setHAlign(value); }
    void setTextBounds(const Rectangle& value) { mLabel.setBounds(value); }

    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent& event);
    void showTexture(const TexturePtr& texture);

    std::shared_ptr<platform::display::Sprite> mContents;
    std::shared_ptr<platform::display::Image> mBackground;
    TexturePtr mUpState;
    TexturePtr mDownState;
    TexturePtr mOverState;
    unsigned mState = UP_STATE;
    double mScaleWhenDown;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    ButtonLabel mLabel;
};

}  // namespace core::ui::guiSystem::button
