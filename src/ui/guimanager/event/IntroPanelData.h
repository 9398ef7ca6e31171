#pragma once

namespace ui::guimanager::event {

// What the start state hands the intro screen.
struct IntroPanelData {
    bool showRestore = false;  // the controller was built from a saved game
};

}  // namespace ui::guimanager::event
