#pragma once

#include "core/fsm/IState.h"
#include "core/poolmanager/IPoolable.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace core::fsm::events {

// A state machine's change event, taken from the pool of its type and given back by the bus
// after delivery: listeners must not keep it.
class FSMEvent : public platform::events::Event, public poolmanager::IPoolable {
public:
    static inline const std::string BEFORE_STATE_CHANGE = "fsm.beforeStateChange";
    static inline const std::string AFTER_STATE_CHANGE = "fsm.afterStateChange";

    explicit FSMEvent(const std::string& type) : Event(type) {}

    const std::shared_ptr<IState>& fromState() const { return _fromState; }
    const std::shared_ptr<IState>& toState() const { return _toState; }
    const std::string& fsmName() const { return _fsmName; }

    void setFromState(std::shared_ptr<IState> state) { _fromState = std::move(state); }
    void setToState(std::shared_ptr<IState> state) { _toState = std::move(state); }
    void setFsmName(std::string name) { _fsmName = std::move(name); }

    // Its own type, so that it goes back to the pool of its type.
    std::optional<std::string> getObjectInfo() const override { return type(); }
    void onReturnToPool() override;
    void onGetFromPool() override {}

private:
    std::shared_ptr<IState> _fromState;
    std::shared_ptr<IState> _toState;
    std::string _fsmName;
};

}  // namespace core::fsm::events
