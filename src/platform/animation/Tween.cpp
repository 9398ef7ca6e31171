/*
 * Turns elapsed time into property values: advanceTime splits a step into runs, advanceOnce moves
 * the clock through one of them, and apply writes the eased result through the setters. The clock
 * _currentTime is negative during a delay and goes from 0 to _totalTime during a run. Start values
 * are read once, when the first run begins, and later repetitions reuse them. The setup methods
 * return the tween so that calls can be chained.
 */
#include "platform/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::animation {

namespace {
// A zero time would divide by zero; the tween then ends on its first advance.
constexpr double SHORTEST = 0.0001;

uint64_t nextSerial()
{
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

Tween::Tween(const void* target, double seconds, Transition transition)
    : _target(target),
      _totalTime(std::max(SHORTEST, seconds)),
      _currentTime(0),
      _serial(nextSerial()),
      _transition(transition ? std::move(transition) : Transition(Transitions::linear))
{}

Tween& Tween::animate(Getter get, Setter set, double endValue)
{
    _properties.push_back({std::move(get), std::move(set), 0, endValue});
    return *this;
}

Tween& Tween::animate(double* property, double endValue)
{
    return animate([property] { return *property; }, [property](double v) { *property = v; }, endValue);
}

Tween& Tween::moveAlong(Getter getX, Setter setX, Getter getY, Setter setY, std::vector<PathPoint> points,
                        double curviness)
{
    if (!points.empty())
        _paths.push_back(
            {std::move(getX), std::move(getY), std::move(setX), std::move(setY), std::move(points), curviness});
    return *this;
}

Tween& Tween::setDelay(double seconds)
{
    // Replaces an earlier delay instead of adding to it: setDelay(2) puts the clock at -2, and
    // setDelay(0.5) after it adds 2 - 0.5 and leaves -0.5.
    _currentTime += _delay - seconds;  // the delay is the time before 0 on the tween's own clock
    _delay = seconds;
    return *this;
}

Tween& Tween::setRepeatCount(int count)
{
    _repeatCount = std::max(0, count);
    return *this;
}

Tween& Tween::setRepeatDelay(double seconds)
{
    _repeatDelay = seconds;
    return *this;
}

Tween& Tween::setReverse(bool reverse)
{
    _reverse = reverse;
    return *this;
}

Tween& Tween::setOverwrite(bool overwrite)
{
    _overwrite = overwrite;
    return *this;
}

Tween& Tween::onStart(Callback callback)
{
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback callback)
{
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onRepeat(Callback callback)
{
    _onRepeat = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback callback)
{
    _onComplete = std::move(callback);
    return *this;
}

bool Tween::isComplete() const
{
    return _repeatCount == 1 && _currentTime >= _totalTime;
}

// Reading clears the flag, so the juggler acts on a start only once.
bool Tween::takeStarted()
{
    return std::exchange(_startedNow, false);
}

void Tween::advanceTime(double seconds)
{
    // A long step runs on into the next repetitions instead of losing the rest of its time.
    double left = seconds;
    while (left > 0 && !isComplete()) left = advanceOnce(left);
}

double Tween::advanceOnce(double seconds)
{
    const double previous = _currentTime;
    const double rest = _totalTime - _currentTime;
    // With a total of 1 and the clock at 0.8, a step of 0.5 ends the run after 0.2 and carries 0.3
    // into the next.
    const double carry = seconds > rest ? seconds - rest : 0;
    _currentTime = std::min(_totalTime, _currentTime + seconds);
    if (_currentTime <= 0) return 0;  // still in the delay

    // The cycle is -1 only before the first run, so repetitions do not report a start again.
    if (_currentCycle < 0 && previous <= 0) {
        _currentCycle = 0;
        _startedNow = true;
        if (_onStart) _onStart();
    }
    // Read after onStart, so changes made by that callback count as start values. Reading again on
    // a repetition would start it from the end values and put a second start point into each path.
    if (!_started) {
        _started = true;
        for (auto& p : _properties) p.start = p.get();
        for (auto& path : _paths) path.points.insert(path.points.begin(), PathPoint{path.getX(), path.getY()});
    }

    const double ratio = _currentTime / _totalTime;
    // Cycles count from 0, so the odd ones play backwards, with the easing mirrored in time as
    // well.
    const bool reversed = _reverse && _currentCycle % 2 == 1;
    apply(_transition(reversed ? 1 - ratio : ratio));
    if (_onUpdate) _onUpdate();

    if (previous < _totalTime && _currentTime >= _totalTime) {
        if (_repeatCount != 1) {
            // The pause between runs is again time before 0; the properties keep their last values
            // meanwhile. A count of 3 goes to 2, then 1, and the run that ends at 1 completes; 0
            // is never counted down.
            _currentTime = -_repeatDelay;
            ++_currentCycle;
            if (_repeatCount > 1) --_repeatCount;
            if (_onRepeat) _onRepeat();
        } else if (_onComplete) {
            _onComplete();
        }
    }
    return carry;
}

void Tween::apply(double progress)
{
    for (auto& p : _properties) p.set(p.start + (p.end - p.start) * progress);
    for (auto& path : _paths) {
        const PathPoint at = pointOnPath(path, progress);
        path.setX(at.x);
        path.setY(at.y);
    }
}

PathPoint Tween::pointOnPath(const Path& path, double progress) const
{
    // Cubic Hermite segments through the points, with Catmull-Rom tangents scaled by curviness.
    const auto& p = path.points;
    const int segments = static_cast<int>(p.size()) - 1;
    if (segments < 1) return p.front();
    const double scaled = progress * segments;
    // Three points make two segments: progress 0.75 scales to 1.5, which is segment 1 at u 0.5.
    // The clamp keeps progress 1 in the last segment at u 1, and lets an overshooting ease extend
    // the first or last segment instead of reading past the points.
    const int i = std::clamp(static_cast<int>(std::floor(scaled)), 0, segments - 1);
    const double u = scaled - i;
    auto tangent = [&](int k) {
        const PathPoint& before = p[std::max(0, k - 1)];
        const PathPoint& after = p[std::min(segments, k + 1)];
        // An inner point takes half the distance between its two neighbours; an end point has one
        // neighbour and takes the full distance to it.
        const double span = (k == 0 || k == segments) ? 1.0 : 0.5;
        return PathPoint{(after.x - before.x) * span * path.curviness, (after.y - before.y) * span * path.curviness};
    };
    const PathPoint m0 = tangent(i), m1 = tangent(i + 1);
    const double u2 = u * u, u3 = u2 * u;
    // At u 0 only h00 is 1 and at u 1 only h01, the others being 0, so the curve meets both points
    // exactly whatever the tangents are.
    const double h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return {h00 * p[i].x + h10 * m0.x + h01 * p[i + 1].x + h11 * m1.x,
            h00 * p[i].y + h10 * m0.y + h01 * p[i + 1].y + h11 * m1.y};
}

}  // namespace platform::animation
