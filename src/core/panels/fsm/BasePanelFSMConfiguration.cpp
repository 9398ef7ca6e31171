/*
 * Builds the panel's state graph: five shared state objects joined by five one-way transitions, so
 * each state has exactly one successor.
 */
#include "core/panels/fsm/BasePanelFSMConfiguration.h"

#include "core/fsm/Transition.h"
#include "core/panels/fsm/PanelState.h"

namespace core::panels::fsm {

void BasePanelFSMConfiguration::initialize()
{
    auto shown = std::make_shared<PanelState>(PanelState::STATE_SHOWN);
    auto hided = std::make_shared<PanelState>(PanelState::STATE_HIDED);
    auto transitionToHide = std::make_shared<PanelState>(PanelState::STATE_TRANSITION_TO_HIDE);
    auto transitionToShow = std::make_shared<PanelState>(PanelState::STATE_TRANSITION_TO_SHOW);
    auto loadingAssets = std::make_shared<PanelState>(PanelState::STATE_LOADING_ASSETS);
    for (const auto& state : {shown, hided, transitionToHide, transitionToShow, loadingAssets}) addState(state);
    // The transitions use the same objects that were added above. There are no shortcuts: from
    // loadingAssets, hided is reached only by way of transitionToShow, shown and transitionToHide.
    addTransition(std::make_shared<core::fsm::Transition>(hided, loadingAssets));
    addTransition(std::make_shared<core::fsm::Transition>(loadingAssets, transitionToShow));
    addTransition(std::make_shared<core::fsm::Transition>(transitionToShow, shown));
    addTransition(std::make_shared<core::fsm::Transition>(shown, transitionToHide));
    addTransition(std::make_shared<core::fsm::Transition>(transitionToHide, hided));
    setInitialState(hided);
}

}  // namespace core::panels::fsm
