#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <string>

namespace platform::display {
class TouchEvent;
}

namespace core::ui::guiSystem::button {

// A three-state texture button: up, over (hover) and down. Sends a bubbling "triggered" when a
// press or a hover ends on it. Its only child is the contents sprite holding the background
// image and the label.
class VelButton : public platform::display::DisplayObjectContainer {
public:
    using TexturePtr = platform::display::Image::TexturePtr;
    using Rectangle  = platform::display::Rectangle;

    static constexpr unsigned UP_STATE   = 0;
    static constexpr unsigned OVER_STATE = 1;
    static constexpr unsigned DOWN_STATE = 2;
    // How far a pressed touch may leave the button, in stage units, before the press is dropped.
    static constexpr double MAX_DRAG_DIST = 50;

    // Throws std::invalid_argument "Texture cannot be null" without an up texture.
    explicit VelButton(TexturePtr upState, const std::string& text = "", TexturePtr overState = nullptr,
                       TexturePtr downState = nullptr);

    unsigned           state() const             { return mState; }
    const TexturePtr&  upState() const           { return mUpState; }
    const TexturePtr&  downState() const         { return mDownState; }
    const TexturePtr&  overState() const         { return mOverState; }
    double             scaleWhenDown() const     { return mScaleWhenDown; }
    double             alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    bool               enabled() const           { return mEnabled; }
    std::string        text() const;
    std::string        fontName() const;
    double             fontSize() const;
    uint32_t           fontColor() const;
    bool               fontBold() const;
    std::string        textVAlign() const;
    std::string        textHAlign() const;
    Rectangle          textBounds() const        { return mTextBounds; }
    platform::display::Sprite* contents() const   { return mContents.get(); }
    platform::display::Image*  background() const { return mBackground.get(); }
    platform::display::TextField* label() const   { return mTextField.get(); }

    void setContents(unsigned state);
    void setUpState(TexturePtr value);
    void setDownState(TexturePtr value);
    void setOverState(TexturePtr value);
    void setScaleWhenDown(double value)     { mScaleWhenDown = value; }
    void setAlphaWhenDisabled(double value) { mAlphaWhenDisabled = value; }
    void setEnabled(bool value);
    void setText(const std::string& value);
    void setFontName(const std::string& value);
    void setFontSize(double value);
    void setFontColor(uint32_t value);
    void setFontBold(bool value);
    void setTextVAlign(const std::string& value);
    void setTextHAlign(const std::string& value);
    void setTextBounds(const Rectangle& value);

    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent& event);
    void showTexture(const TexturePtr& texture);
    platform::display::TextField& labelField();

    std::shared_ptr<platform::display::Sprite>    mContents;
    std::shared_ptr<platform::display::Image>     mBackground;
    TexturePtr                                    mUpState;
    TexturePtr                                    mDownState;
    TexturePtr                                    mOverState;
    unsigned                                      mState = UP_STATE;
    double                                        mScaleWhenDown;
    double                                        mAlphaWhenDisabled = 0.5;
    bool                                          mEnabled = true;
    std::shared_ptr<platform::display::TextField> mTextField;
    Rectangle                                     mTextBounds;
};

} // namespace core::ui::guiSystem::button
