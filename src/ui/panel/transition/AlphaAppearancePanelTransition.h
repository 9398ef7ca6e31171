#pragma once

#include "core/panels/transition/BasePanelTransition.h"

#include <memory>

namespace core::panels {
class Panel;
}  // namespace core::panels

namespace ui::panel::transition {

// The screens' fade: 0.2 s of alpha from 0 to 1 (show) or from 1 to 0 (hide). A second start
// on a screen still fading takes over from the first.
class AlphaAppearancePanelTransition : public core::panels::transition::BasePanelTransition,
                                       public std::enable_shared_from_this<AlphaAppearancePanelTransition> {
public:
    static constexpr double DURATION_S = 0.2;

    AlphaAppearancePanelTransition(bool isShowTransition, core::panels::Panel* panel);

    void start() override;

private:
    bool _isShowTransition;
    core::panels::Panel* _screen;
};

}  // namespace ui::panel::transition
