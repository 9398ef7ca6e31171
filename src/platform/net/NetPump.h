#pragma once

#include <functional>

namespace platform::net {

// Drives every network and file transfer from the frame pump: each pass runs the calls posted
// since the last one, moves the transfers on and delivers their outcomes. Nothing is delivered
// anywhere else, so an outcome never arrives inside the call that started the transfer.
// The Runtime runs one pass each frame; without a runtime (unit tests) the caller runs them.
class NetPump {
public:
    // One pass. With waitMs above 0 it first waits up to that long for a transfer to move.
    static void pollAll(int waitMs = 0);

    // Runs fn on the next pass.
    static void post(std::function<void()> fn);

    // True while a transfer is running or a call is posted.
    static bool busy();
};

}  // namespace platform::net
