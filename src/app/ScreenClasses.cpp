#include "ui/guimanager/ScreenClasses.h"

#include "ui/guimanager/event/PanelNames.h"
#include "ui/panel/GameEndPanel.h"
#include "ui/panel/HelpPanel.h"
#include "ui/panel/IntroPanel.h"
#include "ui/panel/OptionsPanel.h"
#include "ui/panel/WordListPanel.h"
#include "ui/panel/dialog/AreYouSureQuitPanel.h"
#include "ui/panel/dialog/DialogPanel.h"
#include "ui/panel/gamepanel/GamePanel.h"

namespace ui::guimanager {

using core::panels::panelManager::PanelClass;
using event::PanelNames;

std::vector<ScreenClasses::Entry> ScreenClasses::all()
{
    return {{PanelNames::PANEL_GAME, PanelClass::of<panel::gamepanel::GamePanel>()},
            {PanelNames::PANEL_INTRO, PanelClass::of<panel::IntroPanel>()},
            {PanelNames::PANEL_HELP, PanelClass::of<panel::HelpPanel>()},
            {PanelNames::PANEL_DIALOG, PanelClass::of<panel::dialog::DialogPanel>()},
            {PanelNames::PANEL_GAME_END, PanelClass::of<panel::GameEndPanel>()},
            {PanelNames::PANEL_WORD_LIST, PanelClass::of<panel::WordListPanel>()},
            {PanelNames::PANEL_OPTIONS, PanelClass::of<panel::OptionsPanel>()},
            {PanelNames::PANEL_ARE_YOU_SURE_QUIT, PanelClass::of<panel::dialog::AreYouSureQuitPanel>()}};
}

}  // namespace ui::guimanager
