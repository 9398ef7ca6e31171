#pragma once

#include "core/fsm/IFSMConfiguration.h"
#include "core/fsm/IState.h"

#include <memory>
#include <string>

namespace core::fsm {

// A named machine that is always in one of its states and moves only along its transitions.
class IFSM {
public:
    virtual ~IFSM() = default;

    // Takes the configuration once and enters its initial state.
    virtual void initialaize(const IFSMConfiguration& configuration) = 0;
    virtual const std::string& getName() const = 0;
    virtual std::shared_ptr<IState> getCurrentState() const = 0;
    // Announces the move before and after on the bus; returns the state moved to.
    virtual std::shared_ptr<IState> goToState(const std::string& stateName) = 0;
    virtual std::shared_ptr<IState> getStateByName(const std::string& stateName) const = 0;
};

}  // namespace core::fsm
