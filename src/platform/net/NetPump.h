#pragma once

#include <functional>

namespace platform::net {

// Drives every network and file transfer from the frame pump: each pass runs the calls posted
// since the last one, moves the transfers on and delivers their outcomes. Nothing is delivered
// anywhere else, so an outcome never arrives inside the call that started the transfer.
// A transfer started while a Runtime lives adds pollAll() to that runtime's poll tasks once;
// without a runtime (unit tests) the caller runs the passes.
class NetPump {
public:
    // One pass. With waitMs above 0 it first waits up to that long for a transfer to move.
    static void pollAll(int waitMs = 0);

    // Runs fn on the next pass.
    static void post(std::function<void()> fn);

    // True while a transfer is running or a call is posted.
    static bool busy();

    // Makes sure the live runtime, if any, polls the transfers each pass.
    static void attachToRuntime();
};

}  // namespace platform::net
