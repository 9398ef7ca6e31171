#pragma once

#include "core/fsm/State.h"
#include "core/game/gameobject/IGameObject.h"
#include "ui/guimanager/fsm/state/IGUIManagerState.h"

#include <memory>
#include <string>

namespace core {
class IApplicationContext;
}  // namespace core
namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus
namespace core::panels {
class IPanel;
}  // namespace core::panels
namespace core::panels::panelManager {
class IPanelManager;
}  // namespace core::panels::panelManager

namespace ui::guimanager {
class GUIManager;
}  // namespace ui::guimanager

namespace ui::guimanager::fsm::state {

// Every state of the screen flow: it writes its enter and exit as trace lines; entering opens
// and closes screens, leaving does nothing else.
class BaseGUIManagerState : public core::fsm::State,
                            public IGUIManagerState,
                            public core::game::gameobject::IGameObject {
public:
    static inline const std::string STATE_NAME_PREFIX = "guiManager.fsm.state.";

    BaseGUIManagerState(const std::string& name, core::IApplicationContext* context, GUIManager* manager);

    void enter() override;
    void exit() override;
    void updateLogic(double) override {}
    void render(double) override {}
    void destroy() override {}

protected:
    core::panels::panelManager::IPanelManager& panels() const;
    // The first open screen of that name, or null.
    std::shared_ptr<core::panels::IPanel> firstOpen(const std::string& panelName) const;
    // Shows or hides the first open game screen.
    void setGameScreenVisible(bool visible) const;

    core::IApplicationContext* _ctx;
    std::shared_ptr<core::eventbus::IVelEventBus> _eventBus;
    GUIManager* _guiManager;
};

}  // namespace ui::guimanager::fsm::state
