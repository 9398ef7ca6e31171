#pragma once

#include <cstdint>
#include <functional>

namespace platform::net {

// Drives every network and file transfer from the frame pump: each pass runs the calls posted
// since the last one, moves the transfers on and delivers their outcomes. Nothing is delivered
// anywhere else, so an outcome never arrives inside the call that started the transfer.
// The Runtime runs one pass each frame; without a runtime (unit tests) the caller runs them.
//
// Request time-outs are measured on the pump's clock: the Runtime hands it its own Clock, so a
// test on a ManualClock decides when a request has waited too long. Without one it is the
// monotonic system time.
class NetPump {
public:
    using NowMs = std::function<int64_t()>;

    // One pass. With waitMs above 0 it first waits up to that long for a transfer to move.
    static void pollAll(int waitMs = 0);

    // Runs fn on the next pass.
    static void post(std::function<void()> fn);

    // True while a transfer is running or a call is posted.
    static bool busy();

    static int64_t now();
    static void setClock(NowMs nowMs);  // empty: the monotonic system time
};

}  // namespace platform::net
