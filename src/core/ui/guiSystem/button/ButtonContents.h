#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core::ui::guiSystem::button {

// What the toolkit's buttons (VelButton, UICustomButton) hold alike: the contents sprite, the
// label in it and the press and disabled settings. The label is a text field made on first use,
// sized and placed by the text bounds, centred and shrinking its font to fit; until it is made
// the getters answer the defaults. It sits in the contents while it has text.
class ButtonContents {
public:
    using Rectangle = platform::base::Rectangle;

    platform::display::Sprite* contents() const { return mContents.get(); }
    double scaleWhenDown() const { return mScaleWhenDown; }
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    bool enabled() const { return mEnabled; }

    std::string text() const;
    std::string fontName() const;
    double fontSize() const;
    uint32_t fontColor() const;
    bool fontBold() const;
    std::string textVAlign() const;
    std::string textHAlign() const;
    Rectangle textBounds() const { return _bounds; }
    platform::display::TextField* label() const { return _field.get(); }

    // The empty text empties the label and takes it out of the contents (it stays made for
    // later texts); any other text puts it on top of the contents.
    void setScaleWhenDown(double value) { mScaleWhenDown = value; }
    void setAlphaWhenDisabled(double value) { mAlphaWhenDisabled = value; }
    void setText(const std::string& value);
    void setFontName(const std::string& value) { make().setFontName(value); }
    void setFontSize(double value) { make().setFontSize(value); }
    void setFontColor(uint32_t value) { make().setColor(value); }
    void setFontBold(bool value) { make().setBold(value); }
    void setTextVAlign(const std::string& value) { make().setVAlign(value); }
    void setTextHAlign(const std::string& value) { make().setHAlign(value); }
    void setTextBounds(const Rectangle& value);

protected:
    ButtonContents(const Rectangle& textBounds, double scaleWhenDown);
    ~ButtonContents() = default;

    void disposeLabel();

    std::shared_ptr<platform::display::Sprite> mContents;
    double mScaleWhenDown;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;

private:
    platform::display::TextField& make();

    std::shared_ptr<platform::display::TextField> _field;
    Rectangle _bounds;
};

}  // namespace core::ui::guiSystem::button
