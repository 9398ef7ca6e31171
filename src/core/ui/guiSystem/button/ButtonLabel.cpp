/*
 * Manages a lazily made label for a container that the caller passes in. The field is owned here
 * and survives being taken out of the container, so font settings outlast an empty text. Bounds
 * are kept apart from the field, which lets them be given before it exists.
 */
#include "core/ui/guiSystem/button/ButtonLabel.h"

namespace core::ui::guiSystem::button {

std::string ButtonLabel::text() const
{
    return _field ? _field->text() : "";
}
std::string ButtonLabel::fontName() const
{
    // Reading a setting does not create the field; until then these fixed defaults are returned.
    return _field ? _field->fontName() : "Verdana";
}
double ButtonLabel::fontSize() const
{
    return _field ? _field->fontSize() : 12;
}
uint32_t ButtonLabel::fontColor() const
{
    return _field ? _field->color() : 0;
}
bool ButtonLabel::fontBold() const
{
    return _field && _field->bold();
}
std::string ButtonLabel::textVAlign() const
{
    return _field ? _field->vAlign() : "center";
}
std::string ButtonLabel::textHAlign() const
{
    return _field ? _field->hAlign() : "center";
}

// Returns the one field, building it on the first call. It is not yet in a container: setText adds
// it once there is text to show.
platform::display::TextField& ButtonLabel::make()
{
    if (!_field) {
        _field = std::make_shared<platform::display::TextField>(_bounds.width, _bounds.height, "");
        _field->setVAlign("center");
        _field->setHAlign("center");
        _field->setTouchable(false);
        _field->setAutoScale(true);
        _field->setPosition(_bounds.x, _bounds.y);
    }
    return *_field;
}

void ButtonLabel::setText(platform::display::DisplayObjectContainer& contents, const std::string& value)
{
    if (value.empty()) {
        if (_field) {
            _field->setText("");
            // Pass the container that holds the label, since the removal is asked of that one.
            contents.removeChild(_field.get());
        }
        return;
    }
    make().setText(value);
    // Compares addresses, so the same container keeps its child order, while a different one
    // receives the label.
    if (_field->parent() != &contents) contents.addChild(_field);
}

void ButtonLabel::setBounds(const Rectangle& value)
{
    _bounds = value;
    make().setFieldSize(value.width, value.height);
    // The field is certain to exist here because make ran just above.
    _field->setPosition(value.x, value.y);
}

void ButtonLabel::dispose()
{
    if (_field) _field->dispose();
}

}  // namespace core::ui::guiSystem::button
