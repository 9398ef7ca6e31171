#pragma once

#include "core/eventbus/IVelEventBus.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/events/FSMEvent.h"
#include "core/poolmanager/IPoolManager.h"

#include <optional>
#include <unordered_map>

namespace core::fsm {

// A state's enter() may move the machine on; its exit() and the listeners of the change
// events may not, since the move under way has not finished.
class DefaultFSM : public IFSM {
public:
    DefaultFSM(std::string name, std::shared_ptr<eventbus::IVelEventBus> eventBus,
               std::shared_ptr<poolmanager::IPoolManager> poolManager,
               std::optional<std::string> eventsTopic = std::nullopt);

    void initialaize(const IFSMConfiguration& configuration) override;
    const std::string& getName() const override { return _name; }
    std::shared_ptr<IState> getCurrentState() const override { return _currentState; }
    std::shared_ptr<IState> goToState(const std::string& stateName) override;
    std::shared_ptr<IState> getStateByName(const std::string& stateName) const override;

    // Disposes every state and forgets the bus, the pools and the topic.
    void dispose();

private:
    static std::string transitionKey(const IState& from, const IState& to);
    void announce(const std::string& type, const std::shared_ptr<IState>& from, const std::shared_ptr<IState>& to);

    std::string _name;
    std::shared_ptr<IState> _currentState;
    std::unordered_map<std::string, std::shared_ptr<IState>> _states;
    std::unordered_map<std::string, std::shared_ptr<ITransition>> _transitions;
    std::shared_ptr<IState> _initialState;
    std::shared_ptr<eventbus::IVelEventBus> _eventBus;
    std::shared_ptr<poolmanager::IPoolManager> _poolManager;
    std::optional<std::string> _eventsTopic;
    bool _changing = false;
};

}  // namespace core::fsm
