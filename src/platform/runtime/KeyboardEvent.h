#pragma once

#include "platform/events/Event.h"

#include <cstdint>
#include <string>

namespace platform::runtime {

// A key released on the stage, with the runtime's key code (letters 65 to 90, digits 48 to 57,
// Escape 27, Enter 13, Backspace 8).
class KeyboardEvent : public events::Event {
public:
    static inline const std::string KEY_UP = "keyUp";

    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;

    KeyboardEvent(const std::string& type, uint32_t keyCode) : Event(type), _keyCode(keyCode) {}

    uint32_t keyCode() const { return _keyCode; }

private:
    uint32_t _keyCode;
};

}  // namespace platform::runtime
