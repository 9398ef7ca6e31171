#pragma once

#include <string>

namespace game::gameplay::event {

// The kinds of message dialog, the dialogType of a ShowMessageData; the dialog draws the
// buttons of its kind.
class DialogPanelType {
public:
    static inline const std::string NO_BUTTONS = "dialogpaneltype.no_buttons";          // the thinking note
    static inline const std::string YES_NO_BUTTONS = "dialogpaneltype.yes_no_buttons";  // Yes and No
    static inline const std::string OK_BUTTON = "dialogpaneltype.on_button";            // Ok only
};

}  // namespace game::gameplay::event
