#pragma once

#include "platform/base/Rectangle.h"
#include "platform/events/Event.h"

#include <functional>
#include <string>

namespace platform::runtime {
class Stage;
}  // namespace platform::runtime

namespace core::ui::components::textfield {

// The runtime's hidden native text input: what the keyboard types goes into its text, and
// Backspace takes the last character off. It keeps the keyboard focus while it exists.
class HiddenTextInput {
public:
    using ChangeListener = std::function<void()>;

    // The area is where the field lies, in window pixels.
    HiddenTextInput(platform::runtime::Stage& stage, platform::base::Rectangle area, ChangeListener onChange);
    ~HiddenTextInput();
    HiddenTextInput(const HiddenTextInput&) = delete;
    HiddenTextInput& operator=(const HiddenTextInput&) = delete;

    const std::string& text() const { return _text; }
    bool focused() const { return _focused; }
    // Raises no change notice.
    void setText(const std::string& value) { _text = value; }

private:
    void onTyped(const std::string& utf8);
    void onKeyUp(platform::events::Event& event);

    platform::runtime::Stage& _stage;
    ChangeListener _onChange;
    std::string _text;
    bool _focused = false;
};

}  // namespace core::ui::components::textfield
