/*
 * Cuts a state's link to its machine and drops its data.
 */
#include "core/fsm/State.h"

namespace core::fsm {

void State::dispose()
{
    _fsm = nullptr;
    _data.reset();
}

}  // namespace core::fsm
