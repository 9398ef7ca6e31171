/*
 * Fills the given area with letter keys, hooks their touches and the Close button, and turns both
 * into events dispatched on the keyboard itself. The constructor hooks the listeners last, because
 * listen walks the keys that draw has made. hide and show switch the listeners and the area's
 * visibility together, and hide also drops the highlight. destroy empties the view pointer, after
 * which hide, show, a second destroy and the destructor's unhooking do nothing.
 */
#include "ui/panel/gamepanel/KeyboardUI.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "platform/base/Trace.h"
#include "platform/display/TouchEvent.h"
#include "setting/AssetsHelper.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "setting/SoundConstants.h"
#include "ui/panel/gamepanel/KeyboardUIEvent.h"
#include "ui/panel/gamepanel/KeyboardUIKey.h"

namespace ui::panel::gamepanel {

namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;
using setting::PlatformSpecificUIConstants;

const std::string CLOSE_TEXT = "Close";
constexpr double CLOSE_FONT_SIZE = 36;
constexpr double CLOSE_LABEL_Y = 0.6;  // of the button's height
constexpr double KEY_SCALE = 0.9;
constexpr int FIRST_ROW_KEYS = 10;

}  // namespace

KeyboardUI::KeyboardUI(TextureManagerPtr tm, SoundManagerPtr sm, ViewPtr view, bool highlight, double scaleFactor)
    : _view(std::move(view)), _tm(std::move(tm)), _sm(std::move(sm)), _highlight(highlight), _scaleFactor(scaleFactor)
{
    // A missing button is only traced: _closeBtn stays null, listen skips it and the letter keys
    // still work.
    if (auto* close = _view->getChildByName(CLOSE_BUTTON)) {
        _closeBtn = close->shared_from_this();
        const double width = _closeBtn->width();
        const double height = _closeBtn->height();
        auto label = std::make_shared<core::ui::components::textfield::VelTextField>(
            int(width), int(height), CLOSE_TEXT, setting::AssetsHelper::FONT_BIG_BLUE, CLOSE_FONT_SIZE);
        label->setHAlign("center");
        label->setVAlign("center");
        // The pivot is half of the truncated size the field was built with, so the field's centre
        // lands on the position set below. On a button 50 high that centre is at y = 30, a little
        // under the middle.
        label->setPivotX(int(width) / 2.0);
        label->setPivotY(int(height) / 2.0);
        label->setPosition(width * 0.5, height * CLOSE_LABEL_Y);
        // Keeps the text from becoming the touch's target in place of the button under it.
        label->setTouchable(false);
        if (auto* button = dynamic_cast<platform::display::DisplayObjectContainer*>(_closeBtn.get()))
            button->addChild(label);
    } else {
        platform::base::trace("Error :: the keyboard's area has no", CLOSE_BUTTON);
    }
    _container = std::make_shared<platform::display::Sprite>();
    _view->addChild(_container);
    draw();
    listen(true);
}

KeyboardUI::~KeyboardUI()
{
    // The view's display tree can keep the keys and the button alive after this object, so the
    // handlers bound to it have to go.
    if (_view) listen(false);
}

double KeyboardUI::x() const
{
    return _container ? _container->x() : 0;
}

double KeyboardUI::y() const
{
    return _container ? _container->y() : 0;
}

void KeyboardUI::setX(double value)
{
    if (_container) _container->setX(value);
}

void KeyboardUI::setY(double value)
{
    if (_container) _container->setY(value);
}

void KeyboardUI::draw()
{
    const double gapX = PlatformSpecificUIConstants::UI_KEYBOARD_KEYS_GAP_X * _scaleFactor;
    const double gapY = PlatformSpecificUIConstants::UI_KEYBOARD_KEYS_GAP_Y * _scaleFactor;
    // room is the current row's capacity, one key fewer on each new row: 10, 9, then 8, of which
    // the remaining letters fill 7.
    int row = 0, column = 0, room = FIRST_ROW_KEYS;
    for (std::size_t i = 0; i < KEY_ORDER.size(); ++i) {
        auto key = std::make_shared<KeyboardUIKey>(_tm, std::string(1, KEY_ORDER[i]), _scaleFactor);
        key->setScale(KEY_SCALE);
        const double width = key->faceWidth() * KEY_SCALE;
        const double height = key->faceHeight() * KEY_SCALE;
        // Both lower rows shift right by half a key step. "a" (i = 10) is row 1, column 0, and "z"
        // (i = 19) is row 2, column 0, so both sit at x = 0.5 x (width + gapX).
        key->setPosition((0.5 * (row > 0 ? 1 : 0) + column) * (width + gapX), row * (height + gapY));
        key->setId(int(i));
        _container->addChild(key);
        _symbols.push_back(std::move(key));
        if (column == room - 1) {
            --room;
            ++row;
            column = 0;
        } else {
            ++column;
        }
    }
}

void KeyboardUI::listen(bool on)
{
    for (const auto& key : _symbols) {
        if (on)
            key->addEventListener(TouchEvent::TOUCH, this, &KeyboardUI::handleTouchEvent);
        else
            key->removeEventListener(TouchEvent::TOUCH, this, &KeyboardUI::handleTouchEvent);
    }
    if (!_closeBtn) return;
    if (on)
        _closeBtn->addEventListener(platform::events::Event::TRIGGERED, this, &KeyboardUI::handlePressClose);
    else
        _closeBtn->removeEventListener(platform::events::Event::TRIGGERED, this, &KeyboardUI::handlePressClose);
}

std::optional<std::string> KeyboardUI::prevSelectedSymbol() const
{
    if (!_prevSelected) return std::nullopt;
    return _prevSelected->symbol();
}

void KeyboardUI::hide()
{
    if (!_view || !_view->visible()) return;
    listen(false);
    // From here prevSelectedSymbol gives nothing, so a caller that wants the highlighted letter
    // reads it before hiding.
    if (_prevSelected) _prevSelected->unselect();
    _prevSelected = nullptr;
    _view->setVisible(false);
}

void KeyboardUI::show()
{
    if (!_view || _view->visible()) return;
    listen(true);
    _view->setVisible(true);
}

void KeyboardUI::handlePressClose(platform::events::Event&)
{
    _sm->playSound(setting::SoundConstants::SND_BUTTON_CLICK);
    dispatchEventWith(KeyboardUIEvent::PRESS_CLOSE);
}

void KeyboardUI::handleTouchEvent(TouchEvent& event)
{
    auto* key = dynamic_cast<KeyboardUIKey*>(event.currentTarget());
    const auto touches = event.getTouches(key);
    if (!key || touches.empty() || touches.front()->id() != 0) return;
    const auto phase = touches.front()->phase();
    // With _highlight off a touch's start changes nothing and _prevSelected stays null.
    if (phase == TouchPhase::Began && _highlight) {
        if (_prevSelected == key) return;
        if (_prevSelected) _prevSelected->unselect();
        key->select();
        _prevSelected = key;
    } else if (phase == TouchPhase::Ended) {
        _sm->playSound(setting::SoundConstants::SND_BUTTON_CLICK);
        // The letter comes from the key whose listener ran, not from _prevSelected, so choosing
        // works without highlighting too.
        dispatchEventWith(KeyboardUIEvent::SELECT_SYMBOL_VALUE, false, KeyboardSymbolData{key->symbol()});
    }
}

void KeyboardUI::destroy()
{
    if (!_view) return;
    // Has to come before the keys and the button are released, since it walks both to remove the
    // handlers.
    listen(false);
    for (const auto& key : _symbols) {
        key->destroy();
        key->removeFromParent();
    }
    _symbols.clear();
    _container->removeFromParent();
    _container.reset();
    _view.reset();
    _tm.reset();
    _closeBtn.reset();
    // This raw pointer does not own its key, so it must not outlast the list cleared above.
    _prevSelected = nullptr;
}

}  // namespace ui::panel::gamepanel
