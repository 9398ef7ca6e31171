#pragma once

#include "core/panels/events/PanelEvent.h"

namespace core::panels::events {

// Sent by a transition on itself when it has finished.
class PanelTransitionEvent : public PanelEvent {
public:
    static inline const std::string PANEL_SHOW_TRANSITION_FINISHED = "event.panel.showTransitionFinished";
    static inline const std::string PANEL_HIDE_TRANSITION_FINISHED = "event.panel.hideTransitionFinished";

    using PanelEvent::PanelEvent;
};

}  // namespace core::panels::events
