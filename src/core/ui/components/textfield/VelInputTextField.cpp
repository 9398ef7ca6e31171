/*
 * Shows typed letters with a cursor by storing the text plus a trailing "|" in the base field and
 * the same text without it in a HiddenTextInput. Typing arrives in onNativeChange, which filters
 * it and writes it back to both; text set by code is only cut to length. Each redraw looks up the
 * cursor's image again, and render blinks it while the field is focused. The native input is
 * created once the field is on a stage, and dispose releases it.
 */
#include "core/ui/components/textfield/VelInputTextField.h"

#include "core/ui/components/textfield/HiddenTextInput.h"
#include "core/ui/components/textfield/LetterFilter.h"
#include "core/ui/components/textfield/Utf16.h"
#include "core/ui/components/textfield/VelBitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/textures/Texture.h"

#include <algorithm>
#include <cmath>

namespace core::ui::components::textfield {

namespace {

const std::string CURSOR_TEXT = "|";
// The count runs from 0 to 11 and the bar shows from 7 on, so it is hidden for seven draws and
// shown for five.
constexpr int BLINK_CYCLE = 12;
constexpr int BLINK_HIDDEN_UP_TO = 6;

std::string cutToLength(const std::string& value, int maxLength)
{
    if (maxLength < 0) return value;
    const std::u16string units = Utf16::fromUtf8(value);
    if (units.size() <= static_cast<size_t>(maxLength)) return value;
    return Utf16::toUtf8(units.substr(0, static_cast<size_t>(maxLength)));
}

}  // namespace

VelInputTextField::VelInputTextField(int width, int height, const std::string& text, const std::string& fontName,
                                     double fontSize, uint32_t color, bool bold, int maxLength)
    : VelTextField(width, height, text + CURSOR_TEXT, fontName, fontSize, color, bold), _maxLength(maxLength)
{
    addCursorGlyph();
    if (stage())
        setUpNativeInput();
    else
        addEventListener(platform::events::Event::ADDED_TO_STAGE, this, &VelInputTextField::onAddedToStage);
}

// Defined here because unique_ptr needs the complete HiddenTextInput type to delete it.
VelInputTextField::~VelInputTextField() = default;

// A font without its own "|" gets a thin bar as tall as the text; later fields share it.
void VelInputTextField::addCursorGlyph()
{
    const FontPtr font = getBitmapFont(fontName());
    if (!font || font->getChar(CURSOR)) return;
    // Size -1 in a font of size 14 resolves to 14, which makes the bar 13 high.
    const double resolved = fontSize() < 0 ? -fontSize() * font->size() : fontSize();
    const double height = std::max(1.0, std::ceil(0.9 * resolved));
    auto texture = platform::textures::Texture::fromColor(1, height, color());
    // An advance of 0 keeps the bar from widening the line.
    font->addChar(CURSOR, std::make_shared<VelBitmapChar>(CURSOR, texture, -2, -10, 0));
}

std::string VelInputTextField::text() const
{
    const std::string& drawn = VelTextField::text();
    // The cursor is a single byte in UTF-8, so dropping the last byte removes just that.
    return drawn.empty() ? drawn : drawn.substr(0, drawn.size() - 1);
}

void VelInputTextField::setText(const std::string& value)
{
    const std::string cut = cutToLength(value, _maxLength);
    VelTextField::setText(cut + CURSOR_TEXT);
    if (_nativeTF) _nativeTF->setText(cut);
}

void VelInputTextField::onAddedToStage(platform::events::Event&)
{
    removeEventListener(platform::events::Event::ADDED_TO_STAGE, this, &VelInputTextField::onAddedToStage);
    setUpNativeInput();
}

void VelInputTextField::setUpNativeInput()
{
    auto* runtime = platform::runtime::Runtime::current();
    // Without a runtime there is no input and _focused stays false, which keeps the cursor hidden.
    if (!runtime || _nativeTF) return;
    _nativeTF = std::make_unique<HiddenTextInput>(runtime->stage(), getBounds(nullptr), [this] { onNativeChange(); });
    _nativeTF->setText(text());
    _focused = _nativeTF->focused();
}

void VelInputTextField::onNativeChange()
{
    const std::string filtered = LetterFilter::afterChange(_nativeTF->text(), _maxLength);
    // The hidden input's setText raises no notice, so writing back does not call this method
    // again.
    _nativeTF->setText(filtered);
    setText(filtered);
    // Sent last, so that listeners read the filtered text.
    dispatchEventWith(platform::events::Event::CHANGE);
}

void VelInputTextField::createComposedContents()
{
    VelTextField::createComposedContents();
    // A redraw that ends without a cursor must not leave render blinking an earlier image.
    _cursor.reset();
    const auto& glyphs = container();
    if (glyphs->numChildren() == 0) return;
    auto* last = dynamic_cast<platform::display::Image*>(glyphs->getChildAt(glyphs->numChildren() - 1));
    const FontPtr font = getBitmapFont(fontName());
    const VelBitmapChar* bar = font ? font->getChar(CURSOR) : nullptr;
    // Only the "|" counts: a layout that cut it off leaves no cursor to blink.
    if (last && bar && last->texture() == bar->texture()) {
        _cursor = last->weak_from_this();
        last->setVisible(false);
    }
}

void VelInputTextField::render(platform::render::RenderSupport& support, double parentAlpha)
{
    VelTextField::render(support, parentAlpha);
    // Null when the last redraw found no cursor or its image is gone; the blink count then stands
    // still.
    const auto bar = _cursor.lock();
    if (!bar) return;
    _frameCount = (_frameCount + 1) % BLINK_CYCLE;
    bar->setVisible(_frameCount > BLINK_HIDDEN_UP_TO && _focused);
}

void VelInputTextField::dispose()
{
    _nativeTF.reset();
    // Still registered if the field never reached a stage.
    removeEventListener(platform::events::Event::ADDED_TO_STAGE, this, &VelInputTextField::onAddedToStage);
    VelTextField::dispose();
}

}  // namespace core::ui::components::textfield
