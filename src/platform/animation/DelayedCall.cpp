/*
 * Counts time up to the delay and fires at most once per advance, so with a delay of 1 a step of
 * 2.5 calls once and restarts at 0.
 */
#include "platform/animation/DelayedCall.h"

#include <algorithm>
#include <utility>

namespace platform::animation {

// A zero delay fires on the next advance.
DelayedCall::DelayedCall(Callback callback, double delaySeconds, const void* target)
    : _callback(std::move(callback)), _totalTime(std::max(0.0001, delaySeconds)), _target(target)
{}

DelayedCall& DelayedCall::setRepeatCount(int count)
{
    _repeatCount = std::max(0, count);
    return *this;
}

void DelayedCall::advanceTime(double seconds)
{
    if (isComplete()) return;
    const double previous = _currentTime;
    _currentTime = std::min(_totalTime, _currentTime + seconds);
    if (previous >= _totalTime || _currentTime < _totalTime) return;
    if (_repeatCount != 1) {
        if (_repeatCount > 1) --_repeatCount;
        _currentTime = 0;
    }
    // Runs last, so the callback sees the updated count and isComplete already true on the final
    // call.
    if (_callback) _callback();
}

}  // namespace platform::animation
