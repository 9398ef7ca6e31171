#pragma once

#include "core/fsm/BaseFSMConfiguration.h"

namespace core {
class IApplicationContext;
}  // namespace core

namespace ui::guimanager {
class GUIManager;
}  // namespace ui::guimanager

namespace ui::guimanager::fsm {

// The screen flow's nine states and eighteen transitions; it starts in initialization.
class GUIManagerFSMConfiguration : public core::fsm::BaseFSMConfiguration {
public:
    GUIManagerFSMConfiguration(core::IApplicationContext* context, GUIManager* manager);
};

}  // namespace ui::guimanager::fsm
