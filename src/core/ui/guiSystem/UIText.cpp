/*
 * Wraps a text field built from a stored format and keeps it as a child of the control. Text is
 * read from and written to the field itself, while the format stays as it was given and serves
 * again when the control is cloned.
 */
#include "core/ui/guiSystem/UIText.h"

#include <charconv>
#include <stdexcept>

namespace core::ui::guiSystem {

UIText::UIText(const std::string& nameIn, const UITextFormat& textFormatIn, IApplicationContext* context,
               ImagePtr focusStateSpriteIn)
    : Control(nameIn, context, std::move(focusStateSpriteIn)), _textFormat(textFormatIn)
{
    // Checked before the field is made, so a bad alignment throws without a field having been
    // built.
    const std::string& align = _textFormat.align;
    if (align != "left" && align != "center" && align != "right")
        throw std::invalid_argument("Invalid horizontal align: " + align);
    _textField = std::make_shared<platform::display::TextField>(_textFormat.width, _textFormat.height, _textFormat.text,
                                                                _textFormat.fontName, _textFormat.fontSize,
                                                                _textFormat.color, _textFormat.bold);
    // The pivot is half the size: a 100 by 40 format gives (50, 20), which puts the middle of the
    // field on the control's origin.
    _textField->setPivotX(_textFormat.width / 2.0);
    _textField->setPivotY(_textFormat.height / 2.0);
    _textField->setHAlign(align);
    addChild(_textField);
}

int UIText::intFormatText() const
{
    const std::string& value = text();
    int number = 0;
    // The whole text has to be consumed: "42" gives 42 and "-7" gives -7, but "12a" stops early
    // and gives 0. Leading blanks, a plus sign, empty text and values outside the int range also
    // give 0, so the result cannot be told from a real "0".
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

// The new field keeps its own pivot, alignment and text; the stored format is not updated from it.
void UIText::setTextfield(TextFieldPtr value)
{
    if (_textField) removeChild(_textField.get());
    _textField = std::move(value);
    addChild(_textField);
}

std::shared_ptr<Control> UIText::clone(IApplicationContext* context, bool recursive)
{
    auto copy = std::make_shared<UIText>(name(), _textFormat, context);
    shallowCopy(*this, *copy);
    if (recursive) deepCopy(this, *copy, context);
    return copy;
}

}  // namespace core::ui::guiSystem
