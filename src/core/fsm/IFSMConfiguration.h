#pragma once

#include "core/fsm/IState.h"
#include "core/fsm/ITransition.h"

#include <memory>
#include <vector>

namespace core::fsm {

class IFSMConfiguration {
public:
    virtual ~IFSMConfiguration() = default;

    virtual const std::vector<std::shared_ptr<IState>>& getStates() const = 0;
    virtual const std::vector<std::shared_ptr<ITransition>>& getTransitions() const = 0;
    virtual const std::shared_ptr<IState>& getInitialState() const = 0;
    // Throws StateNotFoundError or WrongStateError for a configuration no machine can use.
    virtual void validate() const = 0;
};

}  // namespace core::fsm
