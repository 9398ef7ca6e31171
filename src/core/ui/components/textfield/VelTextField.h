#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class Quad;
class Sprite;
}  // namespace platform::display

namespace core::ui::components::textfield {

class VelBitmapFont;

// A text in a registered bitmap font inside a fixed box. Setters only mark a redraw; the
// layout runs when the field is next drawn or measured.
class VelTextField : public platform::display::DisplayObjectContainer {
public:
    using Rectangle = platform::base::Rectangle;
    using FontPtr = std::shared_ptr<VelBitmapFont>;

    // Fractions of the box size are cut.
    VelTextField(int width, int height, const std::string& text, const std::string& fontName = "Verdana",
                 double fontSize = 12, uint32_t color = 0xFFFFFFFF, bool bold = false);

    static std::string registerBitmapFont(FontPtr font, const std::string& name = "");
    static void unregisterBitmapFont(const std::string& name, bool dispose = true);
    static FontPtr getBitmapFont(const std::string& name);

    const std::string& text() const { return mText; }
    const std::string& fontName() const { return mFontName; }
    double fontSize() const { return mFontSize; }
    uint32_t color() const { return mColor; }
    const std::string& hAlign() const { return mHAlign; }
    const std::string& vAlign() const { return mVAlign; }
    bool border() const { return mBorder != nullptr; }
    bool kerning() const { return mKerning; }
    bool autoScale() const { return mAutoScale; }
    const std::string& autoSize() const { return mAutoSize; }
    bool batchable() const { return mBatchable; }
    int numSymbols() const { return _numSymbols; }
    bool requiresRedraw() const { return mRequiresRedraw; }
    // Does a pending redraw first; empty before the first redraw.
    std::optional<Rectangle> textBounds();
    // The glyph container's bounds in the field's space, without a redraw.
    Rectangle getContainerBounds();

    virtual void setText(const std::string& value);
    void setFontName(const std::string& value);
    void setFontSize(double value);
    void setColor(uint32_t value);
    // Throw std::invalid_argument for anything but left/center/right and top/center/bottom.
    virtual void setHAlign(const std::string& value);
    virtual void setVAlign(const std::string& value);
    void setBorder(bool value);
    void setKerning(bool value);
    void setAutoScale(bool value);
    void setAutoSize(const std::string& value);
    void setBatchable(bool value) { mBatchable = value; }
    // Resize the box (not the scale) and always mark a redraw.
    void setWidth(double value);
    void setHeight(double value);

    // Lays the text out when a redraw is pending. Throws when the font is not registered or
    // the text needs more glyphs than a font may draw.
    void redraw();

    Rectangle getBounds(const DisplayObject* targetSpace) override;
    void render(platform::render::RenderSupport& support, double parentAlpha) override;
    void dispose() override;

protected:
    virtual void createComposedContents();
    bool isHorizontalAutoSize() const { return mAutoSize == "horizontal" || mAutoSize == "bothDirections"; }
    bool isVerticalAutoSize() const { return mAutoSize == "vertical" || mAutoSize == "bothDirections"; }
    // The sprite holding one image per glyph of the last redraw.
    const std::shared_ptr<platform::display::Sprite>& container() const { return _container; }

private:
    class Box;

    static std::map<std::string, FontPtr>& registry();
    void resizeBox(double width, double height);
    void updateBorder();
    void markRedraw() { mRequiresRedraw = true; }

    std::string mText;
    std::string mFontName;
    double mFontSize;
    uint32_t mColor;
    std::string mHAlign = "center";
    std::string mVAlign = "center";
    bool mKerning = true;
    bool mAutoScale = true;
    std::string mAutoSize = "none";
    bool mRequiresRedraw = true;
    std::optional<Rectangle> mTextBounds;
    bool mBatchable = false;
    double _boxWidth;
    double _boxHeight;
    std::shared_ptr<Box> mHitArea;
    std::shared_ptr<platform::display::Sprite> mBorder;
    std::shared_ptr<platform::display::Sprite> _container;
    int _numSymbols = 0;
};

}  // namespace core::ui::components::textfield
