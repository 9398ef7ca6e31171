/*
 * Keeps one queue of posted calls and an optional clock, both function-local statics made on first
 * use. A pass runs the queue first, then lets UrlLoader move its transfers on.
 */
#include "platform/net/NetPump.h"

#include "platform/base/CallbackFence.h"
#include "platform/net/UrlLoader.h"

#include <chrono>
#include <vector>

namespace platform::net {

namespace {
std::vector<std::function<void()>>& posted()
{
    static std::vector<std::function<void()>> calls;
    return calls;
}

NetPump::NowMs& clock()
{
    static NetPump::NowMs nowMs;
    return nowMs;
}
}  // namespace

void NetPump::pollAll(int waitMs)
{
    // Calls posted while these run wait for the next pass.
    auto calls = std::move(posted());
    // A moved-from vector has no promised content, so it is emptied explicitly before calls can
    // post again.
    posted().clear();
    for (auto& call : calls) base::CallbackFence::run(call);
    // A pass that ran any posted call does not wait, whatever waitMs says.
    UrlLoader::pumpTransfers(calls.empty() ? waitMs : 0);
}

void NetPump::post(std::function<void()> fn)
{
    posted().push_back(std::move(fn));
}

int64_t NetPump::now()
{
    if (clock()) return clock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void NetPump::setClock(NowMs nowMs)
{
    clock() = std::move(nowMs);
}

bool NetPump::busy()
{
    return !posted().empty() || UrlLoader::transfersRunning();
}

}  // namespace platform::net
