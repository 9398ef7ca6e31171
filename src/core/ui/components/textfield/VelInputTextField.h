#pragma once

#include "core/ui/components/textfield/VelTextField.h"

#include <memory>

namespace core::ui::components::textfield {

class HiddenTextInput;

// A bitmap-font field that takes typed letters through the runtime's hidden text input and
// draws a blinking "|" cursor after them. Sends "change" after every filtered edit.
class VelInputTextField : public VelTextField {
public:
    static constexpr char16_t CURSOR = u'|';

    VelInputTextField(int width, int height, const std::string& text, const std::string& fontName = "Verdana",
                      double fontSize = 12, uint32_t color = 0xFFFFFFFF, bool bold = false, int maxLength = -1);
    ~VelInputTextField() override;

    // The text without its cursor.
    std::string text() const;
    int maxLength() const { return _maxLength; }
    bool focused() const { return _focused; }
    // The cursor image of the last redraw, or null.
    platform::display::DisplayObject* cursor() const { return _cursor.lock().get(); }

    // Cut to maxLength characters; the hidden input takes it too, without a change notice.
    void setText(const std::string& value) override;
    // Does not cut the present text.
    void setMaxLength(int value) { _maxLength = value; }

    void render(platform::render::RenderSupport& support, double parentAlpha) override;
    void dispose() override;

protected:
    void createComposedContents() override;

private:
    void addCursorGlyph();
    void setUpNativeInput();
    void onAddedToStage(platform::events::Event& event);
    void onNativeChange();

    std::unique_ptr<HiddenTextInput> _nativeTF;
    std::weak_ptr<platform::display::DisplayObject> _cursor;
    bool _focused = false;
    int _frameCount = 0;
    int _maxLength;
};

}  // namespace core::ui::components::textfield
