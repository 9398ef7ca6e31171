#pragma once

#include "game/gameplay/bag/SymbolView.h"

namespace ui::panel::gamepanel {

// A key of the letter keyboard: a rack tile showing its letter and points, gold while highlighted.
// Its id is its place in the key order.
class KeyboardUIKey : public game::gameplay::bag::SymbolView {
public:
    KeyboardUIKey(TextureManagerPtr tm, const std::string& symbol, double scaleFactor);

    bool selected() const { return _selected; }

    void select();
    void unselect();

private:
    bool _selected = false;
};

}  // namespace ui::panel::gamepanel
