/*
 * Maps the name of each screen to the panel class that is built for it, as one list of eight
 * entries.
 */
#include "ui/guimanager/ScreenClasses.h"

#include "ui/guimanager/event/PanelNames.h"
#include "ui/panel/IntroPanel.h"
#include "ui/panel/PlaceholderPanel.h"
#include "ui/panel/dialog/DialogPanel.h"
#include "ui/panel/gamepanel/GamePanel.h"

namespace ui::guimanager {

using core::panels::panelManager::PanelClass;
using event::PanelNames;

// The initialization state looks up these same eight names, so a new screen needs an entry in both
// lists. Five names share the placeholder class, so the name, not the class, tells those screens
// apart.
std::vector<ScreenClasses::Entry> ScreenClasses::all()
{
    // Screens not built yet stand in as placeholders that answer their close on a tap.
    return {{PanelNames::PANEL_GAME, PanelClass::of<panel::gamepanel::GamePanel>()},
            {PanelNames::PANEL_INTRO, PanelClass::of<panel::IntroPanel>()},
            {PanelNames::PANEL_HELP, PanelClass::of<panel::PlaceholderPanel>()},
            {PanelNames::PANEL_DIALOG, PanelClass::of<panel::dialog::DialogPanel>()},
            {PanelNames::PANEL_GAME_END, PanelClass::of<panel::PlaceholderPanel>()},
            {PanelNames::PANEL_WORD_LIST, PanelClass::of<panel::PlaceholderPanel>()},
            {PanelNames::PANEL_OPTIONS, PanelClass::of<panel::PlaceholderPanel>()},
            {PanelNames::PANEL_ARE_YOU_SURE_QUIT, PanelClass::of<panel::PlaceholderPanel>()}};
}

}  // namespace ui::guimanager
