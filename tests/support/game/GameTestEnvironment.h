/*
 * Lets a test drive timers by hand and inspect the trace lines written since its start. It
 * installs its scheduler as the global current one and leaves none at the end, so only one should
 * live at a time.
 */
#pragma once

#include "platform/base/Trace.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "support/base/TraceLines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace support::game {

// Manual time for the game's timers and the trace lines written meanwhile.
class GameTestEnvironment {
public:
    GameTestEnvironment() { platform::runtime::Scheduler::setCurrent(&scheduler); }
    ~GameTestEnvironment() { platform::runtime::Scheduler::setCurrent(nullptr); }

    void tick(int ms = 30)
    {
        // Time moves first, so timers that fall due within this step fire now.
        clock.advance(ms);
        scheduler.fireDueTimers();
    }
    int countTraces(const std::string& start) const
    {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(),
                                              [&](const std::string& line) { return line.starts_with(start); }));
    }

    platform::runtime::ManualClock clock;
    // Declared after the clock it refers to.
    platform::runtime::Scheduler scheduler{clock};
    support::base::TraceLines capture;
    std::vector<std::string>& traces = capture.lines;
};

}  // namespace support::game
