#pragma once

#include "core/fsm/IState.h"

#include <memory>

namespace core::fsm {

// One allowed move, one way only.
class ITransition {
public:
    virtual ~ITransition() = default;

    virtual const std::shared_ptr<IState>& from() const = 0;
    virtual const std::shared_ptr<IState>& to() const = 0;
};

}  // namespace core::fsm
