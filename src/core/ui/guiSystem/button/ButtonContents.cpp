/*
 * Manages the label shared by the button classes, creating it lazily. Setters that need a field go
 * through make, which builds it from the current bounds, while getters leave it unmade. Being made
 * and being shown are separate: only setText puts the label into the contents sprite or takes it
 * out, so fonts and bounds can be set before there is text.
 */
#include "core/ui/guiSystem/button/ButtonContents.h"

namespace core::ui::guiSystem::button {

ButtonContents::ButtonContents(const Rectangle& textBounds, double scaleWhenDown)
    : mContents(std::make_shared<platform::display::Sprite>()), mScaleWhenDown(scaleWhenDown), _bounds(textBounds)
{}

std::string ButtonContents::text() const
{
    return _field ? _field->text() : "";
}
std::string ButtonContents::fontName() const
{
    return _field ? _field->fontName() : "Verdana";
}
double ButtonContents::fontSize() const
{
    return _field ? _field->fontSize() : 12;
}
uint32_t ButtonContents::fontColor() const
{
    return _field ? _field->color() : 0;
}
bool ButtonContents::fontBold() const
{
    return _field && _field->bold();
}
std::string ButtonContents::textVAlign() const
{
    // The same alignment that make sets, so creating the field does not change the answer.
    return _field ? _field->vAlign() : "center";
}
std::string ButtonContents::textHAlign() const
{
    return _field ? _field->hAlign() : "center";
}

platform::display::TextField& ButtonContents::make()
{
    if (!_field) {
        _field = std::make_shared<platform::display::TextField>(_bounds.width, _bounds.height, "");
        _field->setVAlign("center");
        _field->setHAlign("center");
        // Keeps the label from taking touches meant for the button around it.
        _field->setTouchable(false);
        _field->setAutoScale(true);
        _field->setPosition(_bounds.x, _bounds.y);
    }
    return *_field;
}

void ButtonContents::setText(const std::string& value)
{
    auto& contents = *mContents;
    if (value.empty()) {
        if (_field) {
            _field->setText("");
            contents.removeChild(_field.get());
        }
        // Empty text on a button without a label creates nothing.
        return;
    }
    make().setText(value);
    // A label already in the contents is left in place, so changing its text does not reorder the
    // children.
    if (_field->parent() != &contents) contents.addChild(_field);
}

void ButtonContents::setTextBounds(const Rectangle& value)
{
    // Stored first, so a field that make creates now already has the new bounds; the calls below
    // serve a field that existed before.
    _bounds = value;
    make().setFieldSize(value.width, value.height);
    _field->setPosition(value.x, value.y);
}

void ButtonContents::disposeLabel()
{
    // An emptied label is outside the contents, so it has to be disposed of by itself rather than
    // as a child.
    if (_field) _field->dispose();
}

}  // namespace core::ui::guiSystem::button
