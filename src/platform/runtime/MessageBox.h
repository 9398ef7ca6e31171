#pragma once

#include <string>

namespace platform::runtime {

class Stage;

// Shows a modal error box with an OK button and returns when the player closes it; over the
// stage's window when the stage is a WindowStage, free-standing otherwise (no window yet).
// Returns false when no box could be shown (no display): the caller's other reports stand.
bool showErrorBox(const std::string& title, const std::string& text, const Stage* over);
// False when TAVVIX_NO_DIALOGS=1 (tests, scripted runs): then no caller shows a box.
bool errorBoxesAllowed();

}  // namespace platform::runtime
