#pragma once

#include <string>

namespace ui::panel::gamepanel {

// The keyboard's events, sent on the keyboard itself.
class KeyboardUIEvent {
public:
    static inline const std::string SELECT_SYMBOL_VALUE =
        "symbolselectorevent.select_blank_symbol_value";                             // KeyboardSymbolData
    static inline const std::string PRESS_CLOSE = "symbolselectorevent.pressClose";  // no data
};

struct KeyboardSymbolData {
    std::string symbol;  // lower case
};

}  // namespace ui::panel::gamepanel
