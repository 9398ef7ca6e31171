/*
 * Supplies the identifiers for a panel's states; the class adds no behaviour to State, and the
 * order between the states is set by BasePanelFSMConfiguration.
 */
#pragma once

#include "core/fsm/State.h"

#include <string>

namespace core::panels::fsm {

class PanelState : public core::fsm::State {
public:
    static inline const std::string STATE_HIDED = "state.panel.hided";
    static inline const std::string STATE_SHOWN = "state.panel.shown";
    static inline const std::string STATE_TRANSITION_TO_HIDE = "state.panel.transitionToHide";
    static inline const std::string STATE_TRANSITION_TO_SHOW = "state.panel.transitionToShow";
    static inline const std::string STATE_LOADING_ASSETS = "state.panel.loadingAssets";

    using State::State;
};

}  // namespace core::panels::fsm
