#pragma once

#include "core/panels/Panel.h"

namespace core::panels {

// A panel above the screens, with a backdrop sprite beneath its other children.
class PopupPanel : public Panel {
public:
    explicit PopupPanel(IApplicationContext* context);

    int layer() const override;

protected:
    // Puts the backdrop beneath every other child; it draws nothing itself.
    void drawBackground(int width, int height, double alpha = 0.2);

    std::shared_ptr<platform::display::Sprite> _background;
};

}  // namespace core::panels
