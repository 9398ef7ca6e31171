#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core::ui::guiSystem::button {

// A button's label: made on first use, sized and placed by the text bounds, centred and
// shrinking its font to fit. Until it is made the getters answer the defaults.
class ButtonLabel {
public:
    using Rectangle = platform::base::Rectangle;

    explicit ButtonLabel(const Rectangle& bounds = {}) : _bounds(bounds) {}

    platform::display::TextField* field() const { return _field.get(); }
    const Rectangle& bounds() const { return _bounds; }
    std::string text() const;
    std::string fontName() const;
    double fontSize() const;
    uint32_t fontColor() const;
    bool fontBold() const;
    std::string textVAlign() const;
    std::string textHAlign() const;

    platform::display::TextField& make();
    // The empty text empties the label and takes it out of the contents (it stays made for
    // later texts); any other text puts it on top of the contents.
    void setText(platform::display::DisplayObjectContainer& contents, const std::string& value);
    void setBounds(const Rectangle& value);
    void dispose();

private:
    std::shared_ptr<platform::display::TextField> _field;
    Rectangle _bounds;
};

}  // namespace core::ui::guiSystem::button
