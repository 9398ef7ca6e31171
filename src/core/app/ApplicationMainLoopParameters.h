#pragma once

namespace core::app {

// The main loop's settings, fixed when built. The tick length is 1000 / ticksPerSecond cut to
// whole milliseconds (33 for 30 ticks a second).
class ApplicationMainLoopParameters {
public:
    // Throws std::invalid_argument unless ticksPerSecond lies in 1..1000, so a tick lasts at
    // least a millisecond.
    explicit ApplicationMainLoopParameters(int ticksPerSecond = 30, int maxFrameSkip = 5,
                                           bool useSimpleGameLoop = false, double dtForSimpleGameLoopMode = 16);

    int ticksPerSecond() const { return _ticksPerSecond; }
    int skipTime() const { return _skipTime; }
    int maxFrameSkip() const { return _maxFrameSkip; }
    bool useSimpleGameLoop() const { return _useSimpleGameLoop; }
    double dtForSimpleGameLoopMode() const { return _dtForSimpleGameLoopMode; }

private:
    int _ticksPerSecond;
    int _skipTime;
    int _maxFrameSkip;
    bool _useSimpleGameLoop;
    double _dtForSimpleGameLoopMode;
};

}  // namespace core::app
