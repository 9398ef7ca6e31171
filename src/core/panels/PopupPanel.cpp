/*
 * Puts popups in the manager's POPUP layer; the backdrop exists from construction but becomes a
 * child only when drawBackground() inserts it at index 0.
 */
#include "core/panels/PopupPanel.h"

#include "core/panels/panelManager/PanelManager.h"

namespace core::panels {

PopupPanel::PopupPanel(IApplicationContext* context)
    : Panel(context), _background(std::make_shared<platform::display::Sprite>())
{}

int PopupPanel::layer() const
{
    return panelManager::PanelManager::POPUP;
}

void PopupPanel::drawBackground(int, int, double)
{
    addChildAt(_background, 0);
}

}  // namespace core::panels
