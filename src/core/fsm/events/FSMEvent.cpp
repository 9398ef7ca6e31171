#include "core/fsm/events/FSMEvent.h"

namespace core::fsm::events {

void FSMEvent::onReturnToPool()
{
    _fromState.reset();
    _toState.reset();
    _fsmName.clear();
    reset(type());  // a stopped propagation must not carry over to the next use
}

}  // namespace core::fsm::events
