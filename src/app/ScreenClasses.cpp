/*
 * Builds the table that ties each screen name to the panel class behind it, so that code which
 * registers screens needs neither the panel headers nor the concrete types.
 */
#include "app/ScreenClasses.h"

#include "ui/guimanager/event/PanelNames.h"
#include "ui/panel/GameEndPanel.h"
#include "ui/panel/HelpPanel.h"
#include "ui/panel/IntroPanel.h"
#include "ui/panel/OptionsPanel.h"
#include "ui/panel/WordListPanel.h"
#include "ui/panel/dialog/AreYouSureQuitPanel.h"
#include "ui/panel/dialog/DialogPanel.h"
#include "ui/panel/gamepanel/GamePanel.h"

namespace app {

using core::panels::panelManager::PanelClass;
using ui::guimanager::event::PanelNames;

// Builds a new list on each call, so a caller may change its copy freely. A new screen needs its
// own row here and its panel's header above.
std::vector<ScreenClasses::Entry> ScreenClasses::all()
{
    // PanelClass::of takes the panel as a template argument, so a row names a type and holds no
    // panel object.
    return {{PanelNames::PANEL_GAME, PanelClass::of<ui::panel::gamepanel::GamePanel>()},
            {PanelNames::PANEL_INTRO, PanelClass::of<ui::panel::IntroPanel>()},
            {PanelNames::PANEL_HELP, PanelClass::of<ui::panel::HelpPanel>()},
            {PanelNames::PANEL_DIALOG, PanelClass::of<ui::panel::dialog::DialogPanel>()},
            {PanelNames::PANEL_GAME_END, PanelClass::of<ui::panel::GameEndPanel>()},
            {PanelNames::PANEL_WORD_LIST, PanelClass::of<ui::panel::WordListPanel>()},
            {PanelNames::PANEL_OPTIONS, PanelClass::of<ui::panel::OptionsPanel>()},
            {PanelNames::PANEL_ARE_YOU_SURE_QUIT, PanelClass::of<ui::panel::dialog::AreYouSureQuitPanel>()}};
}

}  // namespace app
