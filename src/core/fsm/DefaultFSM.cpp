/*
 * Runs a state machine that moves only along registered transitions. Initialaize must come first:
 * it validates the configuration, files states by name and transitions by a combined key, and
 * enters the initial state. Each goToState then announces the change, exits the old state,
 * switches, announces again and enters the new one. The _changing flag bars another move from the
 * first announcement to the second.
 */
#include "core/fsm/DefaultFSM.h"

#include "core/fsm/exceptions/StateNotFoundError.h"
#include "core/fsm/exceptions/WrongStateError.h"

namespace core::fsm {

using events::FSMEvent;
using exceptions::StateNotFoundError;
using exceptions::WrongStateError;

namespace {

// Marks the span from the before event to the after event, also when a listener throws.
class ChangeInProgress {
public:
    explicit ChangeInProgress(bool& flag) : _flag(flag) { _flag = true; }
    ~ChangeInProgress() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

DefaultFSM::DefaultFSM(std::string name, std::shared_ptr<eventbus::IVelEventBus> eventBus,
                       std::shared_ptr<poolmanager::IPoolManager> poolManager, std::optional<std::string> eventsTopic)
    : _name(std::move(name)),
      _eventBus(std::move(eventBus)),
      _poolManager(std::move(poolManager)),
      _eventsTopic(std::move(eventsTopic))
{}

// States "idle" and "run" give "from idle to run". The key has a direction, so going back needs
// its own transition.
std::string DefaultFSM::transitionKey(const IState& from, const IState& to)
{
    return "from " + from.name() + " to " + to.name();
}

void DefaultFSM::initialaize(const IFSMConfiguration& configuration)
{
    configuration.validate();
    // Checked before anything is stored: without it the machine would have no current state.
    if (!configuration.getInitialState()) throw StateNotFoundError("No initial state for FSM(" + _name + ")");
    for (const auto& state : configuration.getStates()) {
        _states[state->name()] = state;
        // States receive this object's bare address, so it must stay in place while they use it.
        state->setFsm(this);
    }
    // If two transitions join the same pair, the later one replaces the earlier.
    for (const auto& transition : configuration.getTransitions())
        _transitions[transitionKey(*transition->from(), *transition->to())] = transition;
    // Set before enter(), which may already call goToState and needs a current state. This first
    // entry is not announced.
    _initialState = _currentState = configuration.getInitialState();
    _currentState->enter();
}

std::shared_ptr<IState> DefaultFSM::getStateByName(const std::string& stateName) const
{
    auto found = _states.find(stateName);
    return found == _states.end() ? nullptr : found->second;
}

std::shared_ptr<IState> DefaultFSM::goToState(const std::string& stateName)
{
    if (_changing)
        throw WrongStateError("Can't go to state " + stateName + " while FSM(" + _name +
                              ") is changing state; move on from enter()");
    auto target = getStateByName(stateName);
    if (!target) throw StateNotFoundError("State " + stateName + " didn't registred in FSM(" + _name + ")");
    if (!_transitions.count(transitionKey(*_currentState, *target)))
        throw WrongStateError("Wrong transition from state " + _currentState->name() + " to state " + target->name() +
                              " in FSM(" + _name + ")");
    {
        // The inner scope clears the flag before enter() below, which is what lets a state move on
        // from there.
        ChangeInProgress changing(_changing);
        announce(FSMEvent::BEFORE_STATE_CHANGE, _currentState, target);
        auto left = _currentState;
        // If this throws, the old state stays current, the flag is cleared and no after event goes
        // out.
        left->exit();
        _currentState = target;
        announce(FSMEvent::AFTER_STATE_CHANGE, left, target);
    }
    // A move made inside enter() completes before this call returns. If entering "a" moves on to
    // "b", the result is still "a" while getCurrentState gives "b".
    target->enter();
    return target;
}

void DefaultFSM::announce(const std::string& type, const std::shared_ptr<IState>& from,
                          const std::shared_ptr<IState>& to)
{
    if (!_eventBus) return;
    // Held by a shared pointer on both paths, as EventBusProxy demands of a poolable event when
    // pooling is on.
    auto event = _poolManager ? _poolManager->getObject<FSMEvent>(type) : std::make_shared<FSMEvent>(type);
    event->setFromState(from);
    event->setToState(to);
    event->setFsmName(_name);
    _eventBus->dispatchEvent(*event, _eventsTopic);
}

void DefaultFSM::dispose()
{
    for (auto& [_, state] : _states) state->dispose();
    // Without a bus, announce returns at once, so later moves would go unannounced. The states
    // themselves stay registered.
    _eventBus.reset();
    _poolManager.reset();
    _eventsTopic.reset();
}

}  // namespace core::fsm
