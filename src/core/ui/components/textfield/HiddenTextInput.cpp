/*
 * Keeps a UTF-8 string in step with the keyboard: typed text is appended, a released Backspace
 * takes one character off, and the listener is called after either change. The constructor
 * registers two callbacks that hold this object's address, and the destructor takes them back.
 */
#include "core/ui/components/textfield/HiddenTextInput.h"

#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"

namespace core::ui::components::textfield {

using platform::runtime::KeyboardEvent;

HiddenTextInput::HiddenTextInput(platform::runtime::Stage& stage, platform::base::Rectangle area,
                                 ChangeListener onChange)
    : _stage(stage), _onChange(std::move(onChange))
{
    _stage.startTextInput([this](const std::string& utf8) { onTyped(utf8); }, area);
    _stage.addEventListener(KeyboardEvent::KEY_UP, this, &HiddenTextInput::onKeyUp);
    _focused = true;
}

HiddenTextInput::~HiddenTextInput()
{
    // The runtime's stage may have gone first.
    auto* runtime = platform::runtime::Runtime::current();
    // _stage may no longer exist here, so only its address is compared before any call on it.
    if (!runtime || &runtime->stage() != &_stage) return;
    _stage.removeEventListener(KeyboardEvent::KEY_UP, this, &HiddenTextInput::onKeyUp);
    _stage.stopTextInput();
}

void HiddenTextInput::onTyped(const std::string& utf8)
{
    _text += utf8;
    if (_onChange) _onChange();
}

void HiddenTextInput::onKeyUp(platform::events::Event& event)
{
    const auto* key = dynamic_cast<KeyboardEvent*>(&event);
    if (!key || key->keyCode() != KeyboardEvent::BACKSPACE || _text.empty()) return;
    // With "a" followed by C3 A9, cut steps from index 2 back to 1 and "a" is left.
    size_t cut = _text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;  // a whole UTF-8 character
    _text.erase(cut);
    if (_onChange) _onChange();
}

}  // namespace core::ui::components::textfield
