/*
 * Shows a key's highlight by swapping its face texture, and keeps the _selected flag in step with
 * it; the keyboard decides which key is gold.
 */
#include "ui/panel/gamepanel/KeyboardUIKey.h"

#include "setting/AssetsHelper.h"

namespace ui::panel::gamepanel {

KeyboardUIKey::KeyboardUIKey(TextureManagerPtr tm, const std::string& symbol, double scaleFactor)
    : SymbolView(std::move(tm), symbol, scaleFactor)
{}

void KeyboardUIKey::select()
{
    setFace(setting::AssetsHelper::GRID_BAG_BLANK_TILE_SELECTION_SMALL);
    _selected = true;
}

void KeyboardUIKey::unselect()
{
    setFace(setting::AssetsHelper::GRID_BAG_TILE);
    _selected = false;
}

}  // namespace ui::panel::gamepanel
