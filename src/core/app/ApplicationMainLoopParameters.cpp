/*
 * Checks and derives the main loop's settings once, at construction.
 */
#include "core/app/ApplicationMainLoopParameters.h"

#include <stdexcept>
#include <string>

namespace core::app {

namespace {
// Zero would divide by zero in the step calculation, and more than 1000 would cut the step to 0,
// by which the main loop divides.
int checkedTicks(int ticksPerSecond)
{
    if (ticksPerSecond < 1 || ticksPerSecond > 1000)
        throw std::invalid_argument("Main loop ticks per second must lie between 1 and 1000, not " +
                                    std::to_string(ticksPerSecond));
    return ticksPerSecond;
}
}  // namespace

// The check runs first because _ticksPerSecond is declared before _skipTime; 60 ticks give a step
// of 16 ms.
ApplicationMainLoopParameters::ApplicationMainLoopParameters(int ticksPerSecond, int maxFrameSkip,
                                                             bool useSimpleGameLoop, double dtForSimpleGameLoopMode)
    : _ticksPerSecond(checkedTicks(ticksPerSecond)),
      _skipTime(1000 / ticksPerSecond),
      _maxFrameSkip(maxFrameSkip),
      _useSimpleGameLoop(useSimpleGameLoop),
      _dtForSimpleGameLoopMode(dtForSimpleGameLoopMode)
{}

}  // namespace core::app
