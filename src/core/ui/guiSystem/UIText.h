#pragma once

#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/UITextFormat.h"

#include "platform/display/TextField.h"

namespace core::ui::guiSystem {

// A control holding the display layer's own text field, centred on the control's origin.
class UIText : public Control {
public:
    using TextFieldPtr = std::shared_ptr<platform::display::TextField>;

    // Throws std::invalid_argument for an alignment other than left, center or right.
    UIText(const std::string& nameIn, const UITextFormat& textFormatIn, IApplicationContext* context,
           ImagePtr focusStateSpriteIn = nullptr);

    const std::string& text() const { return _textField->text(); }
    const TextFieldPtr& textfield() const { return _textField; }
    const UITextFormat& textFormat() const { return _textFormat; }
    // The text read as an int; 0 when it is not one.
    int intFormatText() const;

    void setText(const std::string& value) { _textField->setText(value); }
    void setIntFormatText(int value) { setText(std::to_string(value)); }
    void setTextfield(TextFieldPtr value);

    std::shared_ptr<Control> clone(IApplicationContext* context, bool recursive) override;

protected:
    TextFieldPtr _textField;
    UITextFormat _textFormat;
};

}  // namespace core::ui::guiSystem
