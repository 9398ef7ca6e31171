/*
 * Drives the program one frame at a time and fills the gap before the next frame with transfers
 * and timers. run() alternates stepFrame() and betweenFrames() until a quit or a close request,
 * all on the calling thread. Construction installs this runtime's scheduler and clock process-wide
 * and destruction puts the previous runtime's back, so nested runtimes must be destroyed in the
 * reverse order of their making.
 */
#include "platform/runtime/Runtime.h"

#include "platform/animation/Juggler.h"
#include "platform/base/CallbackFence.h"
#include "platform/net/NetPump.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::runtime {

namespace {
Runtime*& live()
{
    static Runtime* runtime = nullptr;
    return runtime;
}
}  // namespace

Runtime::Runtime(const Clock& clock, Stage& stage)
    : _clock(clock), _stage(stage), _scheduler(clock), _previous(live()), _lastFrame(clock.now())
{
    // The initialiser list has already saved the outgoing runtime in _previous, so this overwrite
    // does not lose it.
    live() = this;
    Scheduler::setCurrent(&_scheduler);
    // The lambda holds the clock by reference, so the clock must outlive its use here as well as
    // the runtime.
    net::NetPump::setClock([&clock] { return clock.now(); });
}

Runtime::~Runtime()
{
    live() = _previous;
    Scheduler::setCurrent(_previous ? &_previous->_scheduler : nullptr);
    net::NetPump::setClock(_previous ? net::NetPump::NowMs([&clock = _previous->_clock] { return clock.now(); })
                                     : net::NetPump::NowMs());
}

Runtime* Runtime::current()
{
    return live();
}

events::ListenerToken Runtime::addPollTask(std::function<void()> task)
{
    const auto token = _nextTask++;
    _pollTasks.push_back({token, std::move(task)});
    return token;
}

void Runtime::removePollTask(events::ListenerToken token)
{
    std::erase_if(_pollTasks, [&](const PollTask& t) { return t.token == token; });
}

void Runtime::stepFrame()
{
    base::CallbackFence::Scope fence;
    base::CallbackFence::run([&] { _stage.pollEvents(); });

    base::CallbackFence::run([] { net::NetPump::pollAll(); });
    // Because of the copy, a task removed by an earlier one still runs in this pass, and an added
    // one waits for the next.
    const auto tasks = _pollTasks;  // a task may remove itself or add others
    for (const auto& task : tasks) base::CallbackFence::run(task.run);

    base::CallbackFence::run([&] { _scheduler.fireDueTimers(); });

    const int64_t now = _clock.now();
    // Milliseconds become seconds: 1000 to 1016 gives 0.016. A clock that went backwards gives 0,
    // not a negative step.
    const double elapsed = static_cast<double>(std::max<int64_t>(0, now - _lastFrame)) / 1000.0;
    _lastFrame = now;
    base::CallbackFence::run([&] { animation::Juggler::main().advanceTime(elapsed); });

    _stage.dispatchEventWith(events::Event::ENTER_FRAME);
    if (_renderHook) base::CallbackFence::run(_renderHook);
    ++_frameCount;
}

void Runtime::pumpTransfers()
{
    base::CallbackFence::Scope fence;
    base::CallbackFence::run([] { net::NetPump::pollAll(TRANSFER_WAIT_MS); });
}

// Load completions and timers go on between frames, so a chain of loads or timed steps is not
// paced by the display. The clock is the system's here, so its milliseconds and the sleep agree.
void Runtime::betweenFrames(std::chrono::steady_clock::time_point nextFrame)
{
    using namespace std::chrono;
    while (!_quit && steady_clock::now() < nextFrame) {
        if (net::NetPump::busy()) {
            pumpTransfers();
            // While transfers are busy the timer part below is skipped; due timers fire once the
            // transfers go idle or in the next stepFrame().
            continue;
        }
        const int64_t due = _scheduler.nextDue();
        const int64_t wait = due == INT64_MAX ? INT64_MAX : due - _clock.now();
        const auto untilFrame = duration_cast<milliseconds>(nextFrame - steady_clock::now()).count();
        // With 16 ms left, a timer due in 5 sleeps 5 and fires here; one due in 16 or more is left
        // to stepFrame(). An overdue timer has a wait of zero or less and fires without a sleep.
        if (wait >= untilFrame) break;
        if (wait > 0) std::this_thread::sleep_for(milliseconds(wait));
        base::CallbackFence::Scope fence;
        base::CallbackFence::run([&] { _scheduler.fireDueTimers(); });
    }
    std::this_thread::sleep_until(nextFrame);
}

void Runtime::run()
{
    using namespace std::chrono;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / FRAME_RATE));
    auto next = steady_clock::now();
    while (!_quit && !_stage.closeRequested()) {
        stepFrame();
        // Counting from the last deadline, not from the present time, keeps each frame's own work
        // from stretching the period.
        next += period;
        const auto now = steady_clock::now();
        if (next < now) next = now;  // a slow frame is not made up with a burst
        betweenFrames(next);
    }
}

}  // namespace platform::runtime
