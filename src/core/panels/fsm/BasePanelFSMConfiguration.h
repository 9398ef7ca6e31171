#pragma once

#include "core/fsm/BaseFSMConfiguration.h"

namespace core::panels::fsm {

// One cycle: hided -> loadingAssets -> transitionToShow -> shown -> transitionToHide -> hided,
// starting hided.
class BasePanelFSMConfiguration : public core::fsm::BaseFSMConfiguration {
public:
    BasePanelFSMConfiguration() { initialize(); }

protected:
    void initialize();
};

}  // namespace core::panels::fsm
