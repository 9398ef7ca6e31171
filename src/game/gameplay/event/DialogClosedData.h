#pragma once

#include <string>

namespace game::gameplay::event {

// "event.gui.exitConfirmationPanel.closed" on the gui topic: the message screen's answer, or
// the controller closing its thinking message.
struct DialogClosedData {
    static inline const std::string TYPE = "event.gui.exitConfirmationPanel.closed";

    bool positive = false;  // Yes; false for No and OK
};

}  // namespace game::gameplay::event
