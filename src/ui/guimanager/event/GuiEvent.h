#pragma once

#include "game/gameplay/event/DialogClosedData.h"

#include <string>

namespace ui::guimanager::event {

// The screens' answers, all sent and heard on the gui topic. A screen sends the record named
// beside its event; the controller reads the dialog's answer as a DialogClosedData, so every
// screen must send that very type.
class GuiEvent {
public:
    // DialogClosedData: Yes gives positive true; No, Ok and the controller's thinking timer false.
    static inline const std::string& GUI_DIALOG_CLOSED = game::gameplay::event::DialogClosedData::TYPE;
    static inline const std::string GUI_INTRO_PANEL_CLOSED =
        "event.gui.gui_intro_panel_closed";                                                   // IntroPanelClosedData
    static inline const std::string GUI_HELPPANEL_SHOW = "event.gui.helpPanel.show";          // no data
    static inline const std::string GUI_HELPPANEL_CLOSED = "event.gui.helpPanel.closed";      // no data
    static inline const std::string GUI_GAME_END_CLOSED = "event.gui.gameend.closed";         // GuiEmptyData
    static inline const std::string GUI_WORD_LIST_SHOW = "event.gui.word_list_show";          // GuiEmptyData
    static inline const std::string GUI_WORD_LIST_CLOSED = "event.gui.gui_word_list_closed";  // no data
    static inline const std::string GUI_OPTIONS_SHOW = "event.gui.options.show";              // no data
    static inline const std::string GUI_OPTIONS_CLOSED = "event.gui.options.closed";          // no data
    static inline const std::string GUI_OPTIONS_SHOW_ARE_SURE_QUIT = "event.gui.show_are_sure_quit";    // no data
    static inline const std::string GUI_ARE_YOU_SURE_DENY_QIUT = "event.gui.areyousuredenyqiut";        // no data
    static inline const std::string GUI_ARE_YOU_SURE_CONFIRM_QIUT = "event.gui.areyousureconfirmqiut";  // no data
};

using game::gameplay::event::DialogClosedData;

// GUI_INTRO_PANEL_CLOSED: resume the saved game, or start a new one at the difficulty (0 to 3).
struct IntroPanelClosedData {
    bool restore = false;
    int difficulty = 0;  // only when restore is false
};

// The empty record of GUI_GAME_END_CLOSED and GUI_WORD_LIST_SHOW.
struct GuiEmptyData {};

}  // namespace ui::guimanager::event
