#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Stage.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::runtime {

// The frame pump. Each pass: poll the stage's input, move the network and file transfers on
// (NetPump) and run the poll tasks, fire the due timers, advance Juggler::main() by the clock's
// time since the last pass, send "enterFrame" on the stage, then call the render hook. Every callback of a pass is
// fenced (CallbackFence): an exception becomes an "Error :: " trace line and the pass goes on.
//
// The runtime owns the scheduler that timers use and makes it Scheduler::current() while it lives,
// and its clock times the network requests (NetPump::setClock); Runtime::current() is the live runtime. Tests build one
// over a ManualClock and a headless Stage and call stepFrame().
class Runtime {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr int TRANSFER_WAIT_MS = 1;  // between frames, the longest wait for a transfer to move

    Runtime(const Clock& clock, Stage& stage);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();  // null when no runtime lives

    const Clock& clock() const { return _clock; }
    Scheduler& scheduler() { return _scheduler; }
    Stage& stage() { return _stage; }
    int64_t frameCount() const { return _frameCount; }
    bool hasRenderHook() const { return static_cast<bool>(_renderHook); }

    // The display layer draws here, once at the end of every pass.
    void setRenderHook(std::function<void()> hook) { _renderHook = std::move(hook); }
    // Work polled every pass before the timers.
    events::ListenerToken addPollTask(std::function<void()> task);
    void removePollTask(events::ListenerToken token);

    void stepFrame();
    // Delivers what the transfers have finished, outside a frame.
    void pumpTransfers();
    // Runs passes at FRAME_RATE until quit() or the stage asks to close; for a real clock only.
    // Between passes it keeps delivering transfers and firing timers as they fall due.
    void run();
    void quit() { _quit = true; }

private:
    void betweenFrames(std::chrono::steady_clock::time_point nextFrame);

    struct PollTask {
        events::ListenerToken token;
        std::function<void()> run;
    };

    const Clock& _clock;
    Stage& _stage;
    Scheduler _scheduler;
    Runtime* _previous;
    int64_t _lastFrame;
    int64_t _frameCount = 0;
    bool _quit = false;
    std::function<void()> _renderHook;
    std::vector<PollTask> _pollTasks;
    events::ListenerToken _nextTask = 1;
};

}  // namespace platform::runtime
