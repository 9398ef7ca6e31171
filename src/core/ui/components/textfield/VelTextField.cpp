/*
 * Lays out a string in a bitmap font and shows it inside a box. The fonts sit in one registry
 * shared by the fields and keyed by lower-cased name, and a field keeps just the name, so the font
 * has to be registered by the time the layout runs. Setters store a value and set a flag;
 * redraw(), reached from render(), getBounds() and textBounds(), refills the glyph container and
 * then fits the border. The hit-area quad follows the box size and answers getBounds().
 */
#include "core/ui/components/textfield/VelTextField.h"

#include "core/ui/components/textfield/VelBitmapFont.h"
#include "platform/base/Trace.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <stdexcept>

namespace core::ui::components::textfield {

namespace {

std::string lowerCase(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// The invisible quad that gives the field its size and its bounds.
class VelTextField::Box : public platform::display::Quad {
public:
    using Quad::Quad;
    void resize(double width, double height) { setQuadSize(width, height); }
};

VelTextField::VelTextField(int width, int height, const std::string& text, const std::string& fontName, double fontSize,
                           uint32_t color, bool)
    : mText(text), mFontSize(fontSize), mColor(color), _boxWidth(width), _boxHeight(height)
{
    mFontName = lowerCase(fontName);
    _container = std::make_shared<platform::display::Sprite>();
    addChild(_container);
    mHitArea = std::make_shared<Box>(width, height);
    mHitArea->setAlpha(0);
    addChild(mHitArea);
    setTouchable(false);
}

std::map<std::string, VelTextField::FontPtr>& VelTextField::registry()
{
    // Built on the first call, so a font can be registered even from another static initialiser.
    static std::map<std::string, FontPtr> fonts;
    return fonts;
}

std::string VelTextField::registerBitmapFont(FontPtr font, const std::string& name)
{
    // The name is read before the pointer is moved away on the next line. With an empty name the
    // font must not be null. The caller gets the name back in its own spelling, while the key is
    // lower case: "Arial" and "ARIAL" share one entry, and the later font replaces the earlier
    // without disposing it.
    const std::string given = name.empty() ? font->name() : name;
    registry()[lowerCase(given)] = std::move(font);
    return given;
}

void VelTextField::unregisterBitmapFont(const std::string& name, bool dispose)
{
    auto& fonts = registry();
    const auto it = fonts.find(lowerCase(name));
    if (it == fonts.end()) return;
    // Fields look the font up again at each layout, so one still using this name fails at its next
    // redraw, not here.
    if (dispose && it->second) it->second->dispose();
    fonts.erase(it);
}

VelTextField::FontPtr VelTextField::getBitmapFont(const std::string& name)
{
    const auto& fonts = registry();
    const auto it = fonts.find(lowerCase(name));
    return it == fonts.end() ? nullptr : it->second;
}

void VelTextField::setText(const std::string& value)
{
    if (value == mText) return;
    mText = value;
    markRedraw();
}

void VelTextField::setFontName(const std::string& value)
{
    // Compared in lower case, so a change of spelling such as "Verdana" to "verdana" costs no
    // redraw.
    const std::string lowered = lowerCase(value);
    if (lowered == mFontName) return;
    mFontName = lowered;
    markRedraw();
}

void VelTextField::setFontSize(double value)
{
    if (value == mFontSize) return;
    mFontSize = value;
    markRedraw();
}

void VelTextField::setColor(uint32_t value)
{
    if (value == mColor) return;
    mColor = value;
    markRedraw();
}

void VelTextField::setHAlign(const std::string& value)
{
    // Checked before anything is stored, so a throw leaves the old alignment in place.
    if (value != "left" && value != "center" && value != "right")
        throw std::invalid_argument("Invalid horizontal align: " + value);
    if (value == mHAlign) return;
    mHAlign = value;
    markRedraw();
}

void VelTextField::setVAlign(const std::string& value)
{
    if (value != "top" && value != "center" && value != "bottom")
        throw std::invalid_argument("Invalid vertical align: " + value);
    if (value == mVAlign) return;
    mVAlign = value;
    markRedraw();
}

void VelTextField::setBorder(bool value)
{
    if (value == border()) return;
    if (value) {
        mBorder = std::make_shared<platform::display::Sprite>();
        // updateBorder() relies on there being exactly four children here, each a quad; it gives
        // them their real size and place.
        for (int i = 0; i < 4; ++i) mBorder->addChild(std::make_shared<platform::display::Quad>(1, 1));
        addChild(mBorder);
        // Called directly because a border change marks no redraw.
        updateBorder();
    } else {
        removeChild(mBorder.get(), true);
        mBorder.reset();
    }
}

void VelTextField::setKerning(bool value)
{
    if (value == mKerning) return;
    mKerning = value;
    markRedraw();
}

void VelTextField::setAutoScale(bool value)
{
    if (value == mAutoScale) return;
    mAutoScale = value;
    markRedraw();
}

void VelTextField::setAutoSize(const std::string& value)
{
    // The value is not checked: anything but "horizontal", "vertical" and "bothDirections" acts
    // like "none".
    if (value == mAutoSize) return;
    mAutoSize = value;
    markRedraw();
}

void VelTextField::setWidth(double value)
{
    // With horizontal auto-size on, this width lasts until the next redraw, which replaces it with
    // the text's own.
    resizeBox(value, _boxHeight);
    markRedraw();
}

void VelTextField::setHeight(double value)
{
    resizeBox(_boxWidth, value);
    markRedraw();
}

void VelTextField::resizeBox(double width, double height)
{
    _boxWidth = width;
    _boxHeight = height;
    mHitArea->resize(width, height);
}

std::optional<VelTextField::Rectangle> VelTextField::textBounds()
{
    redraw();
    return mTextBounds;
}

VelTextField::Rectangle VelTextField::getContainerBounds()
{
    return _container->getBounds(this);
}

void VelTextField::redraw()
{
    if (!mRequiresRedraw) return;
    // The contents come first because auto-size may change the box the border is drawn around. The
    // flag is cleared last, so a layout that throws stays pending.
    createComposedContents();
    updateBorder();
    mRequiresRedraw = false;
}

void VelTextField::createComposedContents()
{
    const FontPtr font = getBitmapFont(mFontName);
    if (!font) throw std::runtime_error("Bitmap font not registered: " + mFontName);

    double width = _boxWidth;
    double height = _boxHeight;
    std::string hAlign = mHAlign, vAlign = mVAlign;
    // An auto-sized direction gets a practically endless box and starts at its near edge, since
    // the far edge of the text becomes the new box size below.
    if (isHorizontalAutoSize()) width = INT_MAX, hAlign = "left";
    if (isVerticalAutoSize()) height = INT_MAX, vAlign = "top";

    removeChild(_container.get(), true);
    _container = std::make_shared<platform::display::Sprite>();
    addChild(_container);
    // Zeroed first, so the count is 0 and not that of the old text if the fill throws.
    _numSymbols = 0;
    _numSymbols =
        font->fillWithImage(*_container, width, height, mText, mFontSize, mColor, hAlign, vAlign, mAutoScale, mKerning);

    mTextBounds = _container->getBounds(_container.get());
    // The right edge is taken, not the width: glyphs from x = 2 to x = 50 make the box 50 wide,
    // which keeps the gap on the left inside it.
    if (isHorizontalAutoSize()) resizeBox(mTextBounds->right(), _boxHeight);
    if (isVerticalAutoSize()) resizeBox(_boxWidth, mTextBounds->bottom());
}

void VelTextField::updateBorder()
{
    if (!mBorder) return;
    // One-pixel strips in the order top, right, bottom, left, kept inside the box: at 100 by 20
    // the right one starts at x = 99 and the bottom one at y = 19.
    const double w = _boxWidth, h = _boxHeight;
    const struct {
        double x, y, width, height;
    } sides[] = {{0, 0, w, 1}, {w - 1, 0, 1, h}, {0, h - 1, w, 1}, {0, 0, 1, h}};
    for (int i = 0; i < 4; ++i) {
        auto* quad = static_cast<platform::display::Quad*>(mBorder->getChildAt(i));
        quad->setPosition(sides[i].x, sides[i].y);
        quad->setWidth(sides[i].width);
        quad->setHeight(sides[i].height);
        // The mask drops the top byte, so 0xFFFFFFFF becomes 0xFFFFFF.
        quad->setColor(mColor & 0xFFFFFF);
    }
}

VelTextField::Rectangle VelTextField::getBounds(const DisplayObject* targetSpace)
{
    redraw();
    return mHitArea->getBounds(targetSpace);
}

void VelTextField::render(platform::render::RenderSupport& support, double parentAlpha)
{
    try {
        redraw();
    } catch (const std::exception& e) {
        // Drawing goes on every frame: report the fault once and show nothing.
        platform::base::traceLine(std::string("Error :: VelTextField: ") + e.what());
        removeChild(_container.get(), true);
        _container = std::make_shared<platform::display::Sprite>();
        addChild(_container);
        _numSymbols = 0;
        // redraw() leaves the flag set when it throws. With it cleared the field stays blank until
        // a setter marks it again; registering the font later does not by itself bring the text
        // back.
        mRequiresRedraw = false;
    }
    DisplayObjectContainer::render(support, parentAlpha);
}

void VelTextField::dispose()
{
    mBorder.reset();
    DisplayObjectContainer::dispose();
}

}  // namespace core::ui::components::textfield
