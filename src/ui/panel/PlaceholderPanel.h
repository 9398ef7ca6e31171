#pragma once

#include "ui/panel/BasePanel.h"

namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace ui::panel {

// Stands in for a screen not built yet (game end, help, options, word list, restart
// confirmation): the dim overlay alone, and a tap on it answers as that screen's close (or
// No) would, once.
class PlaceholderPanel : public BasePanel {
public:
    explicit PlaceholderPanel(core::IApplicationContext* context);

    void dispose() override;

protected:
    void assetsLoaded() override;

private:
    void onTouch(platform::display::TouchEvent& event);
};

}  // namespace ui::panel
