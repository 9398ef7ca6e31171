/*
 * Puts dialogs in the manager's DIALOG layer unless open() names another.
 */
#include "core/panels/Dialog.h"

#include "core/panels/panelManager/PanelManager.h"

namespace core::panels {

int Dialog::layer() const
{
    return panelManager::PanelManager::DIALOG;
}

}  // namespace core::panels
