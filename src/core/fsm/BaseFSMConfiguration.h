/*
 * Collects states, transitions and an initial state through protected adders and hands them out by
 * const reference. The adders check nothing, so a null or a duplicate is stored as given.
 */
#pragma once

#include "core/fsm/IFSMConfiguration.h"

namespace core::fsm {

// A concrete configuration adds its states, transitions and initial state in its constructor.
class BaseFSMConfiguration : public IFSMConfiguration {
public:
    // The reference is to the member itself, so it must not outlive this configuration.
    const std::vector<std::shared_ptr<IState>>& getStates() const override { return _states; }
    const std::vector<std::shared_ptr<ITransition>>& getTransitions() const override { return _transitions; }
    const std::shared_ptr<IState>& getInitialState() const override { return _initialState; }
    void validate() const override;

protected:
    void addState(std::shared_ptr<IState> state) { _states.push_back(std::move(state)); }
    void addTransition(std::shared_ptr<ITransition> transition) { _transitions.push_back(std::move(transition)); }
    // Does not add the state to _states; that takes its own addState call.
    void setInitialState(std::shared_ptr<IState> state) { _initialState = std::move(state); }

private:
    void validateStates() const;
    void validateTransitions() const;

    std::vector<std::shared_ptr<IState>> _states;
    std::vector<std::shared_ptr<ITransition>> _transitions;
    // Null until setInitialState is called.
    std::shared_ptr<IState> _initialState;
};

}  // namespace core::fsm
