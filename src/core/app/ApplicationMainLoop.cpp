/*
 * Turns clock readings into logic updates and one render per frame. start() must come before the
 * first frame, because the due time of the next tick begins at zero and would look like a huge
 * lag.
 */
#include "core/app/ApplicationMainLoop.h"

#include <algorithm>

namespace core::app {

ApplicationMainLoop::ApplicationMainLoop(const platform::runtime::Clock& clock,
                                         const ApplicationMainLoopParameters& parameters)
    : _clock(clock),
      _skipTime(parameters.skipTime()),
      _maxFrameSkip(parameters.maxFrameSkip()),
      _useSimpleGameLoop(parameters.useSimpleGameLoop()),
      _dtForSimpleGameLoop(parameters.dtForSimpleGameLoopMode())
{}

void ApplicationMainLoop::start()
{
    _lastTime = _clock.now();
    _nextGameTick = _lastTime + _skipTime;
}

void ApplicationMainLoop::onEnterFrame(IMainLoopTarget& target)
{
    const int64_t now = _clock.now();
    // With the due time moved to now, diff is 0 below: no tick runs, the phase is 1, and no lag
    // builds up during a pause.
    if (target.isGamePaused()) _nextGameTick = now;

    if (_useSimpleGameLoop) {
        target.updateGameObjectsLogic(_dtForSimpleGameLoop);
        target.renderGameObjects(1);
        return;
    }

    const int64_t diff = now - _nextGameTick;
    if (diff > 0) {
        // With a step of 33 and a lag of 100, loops is 3, so four ticks run, the due time moves
        // 132 ahead and the phase is 1/33.
        const int64_t loops = std::min<int64_t>(diff / _skipTime, _maxFrameSkip);
        for (int64_t i = 0; i <= loops; ++i) {
            target.updateGameObjectsLogic(_skipTime);
            _nextGameTick += _skipTime;
        }
    }
    target.renderGameObjects(double(now + _skipTime - _nextGameTick) / _skipTime);
}

}  // namespace core::app
