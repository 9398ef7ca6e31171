#pragma once

#include "core/app/ApplicationMainLoopParameters.h"
#include "core/app/IMainLoopTarget.h"
#include "platform/runtime/Clock.h"

#include <cstdint>

namespace core::app {

// The fixed-step loop: logic in ticks of skipTime ms, as many as the clock calls for (at most
// maxFrameSkip + 1 a frame, the rest of a lag carried to later frames), then one render with the
// phase, how far the clock has moved into the next tick. A tick runs only once its due time has
// strictly passed. While the game is paused the next tick is held at the present.
class ApplicationMainLoop {
public:
    ApplicationMainLoop(const platform::runtime::Clock& clock, const ApplicationMainLoopParameters& parameters);

    int64_t nextGameTick() const { return _nextGameTick; }
    int64_t lastTime() const { return _lastTime; }

    // The first tick falls due one step after this.
    void start();
    // Errors of the target end the frame where they happen; the ticks run so far stay counted.
    void onEnterFrame(IMainLoopTarget& target);

private:
    const platform::runtime::Clock& _clock;
    const int _skipTime;
    const int _maxFrameSkip;
    const bool _useSimpleGameLoop;
    const double _dtForSimpleGameLoop;
    int64_t _nextGameTick = 0;
    int64_t _lastTime = 0;
};

}  // namespace core::app
