#pragma once

#include "core/panels/events/PanelTransitionEvent.h"
#include "core/panels/transition/IPanelTransition.h"

#include <optional>

namespace core::panels {
class IPanel;
}  // namespace core::panels

namespace core::panels::transition {

// The immediate transition: it ends inside start(). Animated ones override start() and call
// onComplete() when they end.
class BasePanelTransition : public IPanelTransition {
public:
    BasePanelTransition(std::optional<events::PanelTransitionEvent> event, IPanel* panel)
        : _event(std::move(event)), _panel(panel)
    {}

    void start() override { onComplete(); }

protected:
    void onComplete()
    {
        if (!_event) return;
        events::PanelTransitionEvent event = *_event;
        dispatchEvent(event);
    }

    std::optional<events::PanelTransitionEvent> _event;
    IPanel* _panel;
};

}  // namespace core::panels::transition
