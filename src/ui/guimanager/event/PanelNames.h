#pragma once

#include <string>

namespace ui::guimanager::event {

// The names the screens are registered under, with the context and with the panel manager.
class PanelNames {
public:
    static inline const std::string PANEL_GAME = "panel.game";                         // GamePanel
    static inline const std::string PANEL_GAME_END = "panel.gameend";                  // GameEndPanel
    static inline const std::string PANEL_INTRO = "panel.intro";                       // IntroPanel
    static inline const std::string PANEL_DIALOG = "panel.exitConfirmation";           // DialogPanel
    static inline const std::string PANEL_AD_COVER = "panel.adCover";                  // never registered
    static inline const std::string PANEL_HELP = "panel.help";                         // HelpPanel
    static inline const std::string PANEL_WORD_LIST = "panel.wordlist";                // WordListPanel
    static inline const std::string PANEL_OPTIONS = "panel.options";                   // OptionsPanel
    static inline const std::string PANEL_ARE_YOU_SURE_QUIT = "panel.areyousurequit";  // AreYouSureQuitPanel
};

}  // namespace ui::guimanager::event
