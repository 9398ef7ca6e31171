#pragma once

#include "platform/animation/Animatable.h"
#include "platform/animation/Transitions.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::animation {

struct PathPoint {
    double x;
    double y;
};

// Moves numeric properties of one target from their values at the start to end values over a
// time, through an easing. Target-agnostic: the target is only an identity (for stopping all its
// tweens); properties are reached through accessors, so position, scale, rotation, alpha or a
// sound's volume are all the same to it. Start values are read when the delay is over.
class Tween : public Animatable {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    using Callback = std::function<void()>;

    Tween(const void* target, double seconds, Transition transition = Transitions::defaultEase);

    Tween& animate(Getter get, Setter set, double endValue);
    Tween& animate(double* property, double endValue);
    // x and y run along a smooth curve that starts where they are, passes through every point
    // and ends at the last one; curviness 0 gives straight lines, 1 a natural curve, 2 a rounder one.
    Tween& moveAlong(Getter getX, Setter setX, Getter getY, Setter setY, std::vector<PathPoint> points,
                     double curviness = 1);

    Tween& setDelay(double seconds);
    Tween& setRepeatCount(int count);  // runs in all: 1 by default, 0 for ever
    Tween& setRepeatDelay(double seconds);
    Tween& setReverse(bool reverse);      // every second run plays backwards (a yoyo)
    Tween& setOverwrite(bool overwrite);  // when it starts, its juggler stops the older tweens of its target

    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onRepeat(Callback callback);  // at every turn, before the next run begins
    Tween& onComplete(Callback callback);

    const void* target() const override { return _target; }
    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }
    double delay() const { return _delay; }
    int repeatCount() const { return _repeatCount; }
    bool reverse() const { return _reverse; }
    bool overwrites() const { return _overwrite; }
    uint64_t serial() const { return _serial; }  // later tweens have larger serials

    void advanceTime(double seconds) override;
    bool isComplete() const override;

    // True once after the advance in which the tween started (for the juggler's overwrite).
    bool takeStarted();

private:
    struct Property {
        Getter get;
        Setter set;
        double start = 0;
        double end;
    };
    struct Path {
        Getter getX, getY;
        Setter setX, setY;
        std::vector<PathPoint> points;  // the start point is put in front when the tween starts
        double curviness;
    };

    double advanceOnce(double seconds);  // gives back the time left over after a run ended
    void apply(double ratio);
    PathPoint pointOnPath(const Path& path, double progress) const;

    const void* _target;
    double _totalTime;
    double _currentTime;
    double _delay = 0;
    double _repeatDelay = 0;
    int _repeatCount = 1;
    int _currentCycle = -1;
    bool _reverse = false;
    bool _overwrite = false;
    bool _started = false;
    bool _startedNow = false;
    uint64_t _serial;
    Transition _transition;
    std::vector<Property> _properties;
    std::vector<Path> _paths;
    Callback _onStart, _onUpdate, _onRepeat, _onComplete;
};

}  // namespace platform::animation
