/*
 * Checks a state machine's configuration and throws at the first fault. States must be checked
 * before transitions, because the transition error text dereferences the last state and so needs a
 * list that is not empty and holds no null.
 */
#include "core/fsm/BaseFSMConfiguration.h"

#include "core/fsm/State.h"
#include "core/fsm/exceptions/StateNotFoundError.h"
#include "core/fsm/exceptions/WrongStateError.h"
#include "platform/base/TypeName.h"

#include <algorithm>

namespace core::fsm {

using exceptions::StateNotFoundError;
using exceptions::WrongStateError;

void BaseFSMConfiguration::validate() const
{
    validateStates();
    validateTransitions();
}

void BaseFSMConfiguration::validateStates() const
{
    if (_states.size() < 2) throw StateNotFoundError("You need to add at least 2 states");
    // The cast gives null both for a null pointer and for an object not derived from State, so
    // either one is rejected before name() is called.
    auto isState = [](const std::shared_ptr<IState>& state) {
        return dynamic_cast<const State*>(state.get()) != nullptr;
    };
    // Every ordered pair: the first offending pair decides the message.
    for (size_t i = 0; i < _states.size(); ++i)
        for (size_t j = 0; j < _states.size(); ++j) {
            if (i == j) continue;
            if (!isState(_states[i]) || !isState(_states[j])) throw WrongStateError("State can't be null!");
            // Names must be unique because DefaultFSM files its states by name, where a second one
            // would replace the first.
            if (_states[i]->name() == _states[j]->name())
                throw WrongStateError("Duplication of state " + _states[i]->name());
        }
}

void BaseFSMConfiguration::validateTransitions() const
{
    if (_transitions.empty()) throw WrongStateError("You need to add at least one transition");
    auto known = [this](const std::shared_ptr<IState>& state) {
        // Compares pointers, not names: another object with a listed state's name is still
        // unknown.
        return std::find(_states.begin(), _states.end(), state) != _states.end();
    };
    for (const auto& transition : _transitions) {
        const auto& from = transition->from();
        const auto& to = transition->to();
        if (!from || !to) throw WrongStateError("Transition can't contain null as states");
        // Kept for the message: if both ends are unknown, 'from' is blamed.
        bool knowsFrom = known(from);
        if (knowsFrom && known(to)) continue;
        throw WrongStateError("Transition from " + from->name() + " state to " + to->name() +
                              " state contains unknown " + (knowsFrom ? "'to'" : "'from'") +
                              platform::base::objectText(*_states.back()));
    }
}

}  // namespace core::fsm
