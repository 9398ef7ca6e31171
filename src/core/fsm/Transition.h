/*
 * Holds the two ends of one allowed move, fixed at construction. The shared pointers keep both
 * states alive as long as the transition exists.
 */
#pragma once

#include "core/fsm/ITransition.h"

namespace core::fsm {

class Transition : public ITransition {
public:
    Transition(std::shared_ptr<IState> from, std::shared_ptr<IState> to) : _from(std::move(from)), _to(std::move(to)) {}

    const std::shared_ptr<IState>& from() const override { return _from; }
    const std::shared_ptr<IState>& to() const override { return _to; }

private:
    std::shared_ptr<IState> _from;
    std::shared_ptr<IState> _to;
};

}  // namespace core::fsm
