#pragma once

#include "platform/animation/Animatable.h"

#include <functional>

namespace platform::animation {

// Calls a function once its delay has passed on the juggler's time, repeatCount times in all
// (0 for ever), one delay apart. The target is who it belongs to, for stopping them together.
class DelayedCall : public Animatable {
public:
    using Callback = std::function<void()>;

    DelayedCall(Callback callback, double delaySeconds, const void* target = nullptr);

    DelayedCall& setRepeatCount(int count);

    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }
    int repeatCount() const { return _repeatCount; }
    const void* target() const override { return _target; }

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _repeatCount == 1 && _currentTime >= _totalTime; }

private:
    Callback _callback;
    double _totalTime;
    double _currentTime = 0;
    int _repeatCount = 1;
    const void* _target;
};

}  // namespace platform::animation
