#include "platform/net/NetPump.h"

#include "platform/base/CallbackFence.h"
#include "platform/net/UrlLoader.h"

#include <vector>

namespace platform::net {

namespace {
std::vector<std::function<void()>>& posted()
{
    static std::vector<std::function<void()>> calls;
    return calls;
}
}  // namespace

void NetPump::pollAll(int waitMs)
{
    // Calls posted while these run wait for the next pass.
    auto calls = std::move(posted());
    posted().clear();
    for (auto& call : calls) base::CallbackFence::run(call);
    UrlLoader::pumpTransfers(calls.empty() ? waitMs : 0);
}

void NetPump::post(std::function<void()> fn)
{
    posted().push_back(std::move(fn));
}

bool NetPump::busy()
{
    return !posted().empty() || UrlLoader::transfersRunning();
}

}  // namespace platform::net
