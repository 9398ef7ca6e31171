#pragma once

namespace ui::guimanager::event {

// What the restart-confirmation state hands its screen.
struct AreYouSureQuitPanelData {
    int score = 0;  // the player's score when the confirmation opens
};

}  // namespace ui::guimanager::event
