#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

#include <cstdint>
#include <string>

namespace platform::display {

// A box of plain text drawn with a system TrueType font (DejaVu Sans; every font name maps to it,
// bold to its bold face). Lines wrap at the box's width. The text is laid out again only when it
// is next drawn or measured after a change.
class TextField : public DisplayObjectContainer {
public:
    TextField(double width, double height, std::string text, std::string fontName = "Verdana", double fontSize = 12,
              uint32_t color = 0x000000, bool bold = false);

    const std::string& text() const { return _text; }
    const std::string& fontName() const { return _fontName; }
    double fontSize() const { return _fontSize; }
    uint32_t color() const { return _color; }
    bool bold() const { return _bold; }
    const std::string& hAlign() const { return _hAlign; }
    const std::string& vAlign() const { return _vAlign; }
    bool autoScale() const { return _autoScale; }
    double fieldWidth() const { return _fieldWidth; }
    double fieldHeight() const { return _fieldHeight; }
    // Where the text lies in the box, in the field's own space.
    base::Rectangle textBounds();

    void setText(std::string value);
    void setFontName(std::string value);
    void setFontSize(double value);
    void setColor(uint32_t value);
    void setBold(bool value);
    // "left", "center" or "right".
    void setHAlign(std::string value);
    // "top", "center" or "bottom".
    void setVAlign(std::string value);
    // Shrinks the font until the text fits the box.
    void setAutoScale(bool value);
    void setFieldSize(double width, double height);

    base::Rectangle getBounds(const DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const base::Point& local, bool forTouch = false) override;
    void render(render::RenderSupport& support, double parentAlpha) override;
    void dispose() override;

private:
    void markDirty() { _dirty = true; }
    void redraw();

    std::string _text;
    std::string _fontName;
    double _fontSize;
    uint32_t _color;
    bool _bold;
    std::string _hAlign = "center";
    std::string _vAlign = "center";
    bool _autoScale = false;
    double _fieldWidth;
    double _fieldHeight;
    bool _dirty = true;
    base::Rectangle _textBounds;
    std::shared_ptr<Image> _image;
};

}  // namespace platform::display
