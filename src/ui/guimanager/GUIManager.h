#pragma once

#include "core/game/gameobject/IGameObject.h"

#include <memory>
#include <span>
#include <string>

namespace core {
class IApplicationContext;
}  // namespace core
namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus
namespace core::fsm {
class IFSM;
class IState;
}  // namespace core::fsm
namespace core::panels::panelManager {
class IPanelManager;
}  // namespace core::panels::panelManager
namespace game::gameplay::controller {
class IGameplayController;
}  // namespace game::gameplay::controller
namespace platform::events {
class Event;
}  // namespace platform::events
namespace ui::panel::gamepanel {
class IGamePanel;
}  // namespace ui::panel::gamepanel

namespace ui::guimanager {

namespace fsm {
class GUIManagerFSMConfiguration;
}  // namespace fsm

// Decides which screens are open: one state machine whose states open and close screens,
// moved by the screens' answers and the controller's messages on the bus. The first screens
// are open when the constructor returns. An event is taken only in the state it belongs to
// (a screen's answer in that screen's state, a message where the machine has a way to the
// dialog or the end); any other is written down as a warning and changes nothing, so a late
// or doubled event never runs its action nor throws out of a listener.
class GUIManager : public core::game::gameobject::IGameObject {
public:
    static inline const std::string FSM_NAME = "FSM_GUIMANAGER";

    // The controller outlives the manager.
    GUIManager(std::shared_ptr<core::IApplicationContext> context,
               game::gameplay::controller::IGameplayController& gameplay);
    ~GUIManager() override;
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    game::gameplay::controller::IGameplayController& gameplay() const { return _gameplay; }
    // The state the machine is in.
    const std::shared_ptr<core::fsm::IState>& currentState() const { return _currentState; }

    void updateLogic(double dT) override;
    void render(double phase) override;
    // Stops listening; the machine and the open screens stay as they are.
    void destroy() override;

private:
    struct Route;
    // The table of events, in the order the listeners are added.
    static std::span<const Route> routes();

    void handleStateChange(platform::events::Event& event);
    void handleGuiEvent(platform::events::Event& event);
    void handleGameplayEvent(platform::events::Event& event);
    void follow(const Route& route, platform::events::Event& event);
    bool hasTransition(const std::string& from, const std::string& to) const;
    void listen(bool on);
    // The first open game screen, or null.
    std::shared_ptr<ui::panel::gamepanel::IGamePanel> gameScreen() const;

    void startGame(platform::events::Event& event);
    void showGameScreen(platform::events::Event& event);
    void resetGame(platform::events::Event& event);
    void keepForDialog(platform::events::Event& event);
    void keepForGameEnd(platform::events::Event& event);

    std::shared_ptr<core::IApplicationContext> _ctx;
    game::gameplay::controller::IGameplayController& _gameplay;
    std::shared_ptr<core::panels::panelManager::IPanelManager> _pm;
    std::shared_ptr<core::eventbus::IVelEventBus> _eventBus;
    std::unique_ptr<fsm::GUIManagerFSMConfiguration> _configuration;
    std::shared_ptr<core::fsm::IFSM> _fsm;
    std::shared_ptr<core::fsm::IState> _currentState;
    bool _listening = false;
};

}  // namespace ui::guimanager
