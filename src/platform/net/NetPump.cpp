#include "platform/net/NetPump.h"

#include "platform/net/UrlLoader.h"
#include "platform/runtime/CallbackFence.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform::net {

namespace {
std::vector<std::function<void()>>& posted()
{
    static std::vector<std::function<void()>> calls;
    return calls;
}

// The poll task of one runtime. It lives as long as the runtime keeps the task, so a runtime
// made later at the same address is not taken for one already served.
struct Attachment {
    runtime::Runtime* runtime;

    static std::vector<Attachment*>& live()
    {
        static std::vector<Attachment*> attachments;
        return attachments;
    }
    explicit Attachment(runtime::Runtime* r) : runtime(r) { live().push_back(this); }
    ~Attachment() { std::erase(live(), this); }
};
}  // namespace

void NetPump::attachToRuntime()
{
    auto* runtime = runtime::Runtime::current();
    if (!runtime)
        return;
    const auto& live = Attachment::live();
    if (std::any_of(live.begin(), live.end(), [runtime](const Attachment* a) { return a->runtime == runtime; }))
        return;
    auto attachment = std::make_shared<Attachment>(runtime);
    runtime->addPollTask([attachment] { pollAll(); });
}

void NetPump::pollAll(int waitMs)
{
    // Calls posted while these run wait for the next pass.
    auto calls = std::move(posted());
    posted().clear();
    for (auto& call : calls)
        runtime::CallbackFence::run(call);
    UrlLoader::pumpTransfers(calls.empty() ? waitMs : 0);
}

void NetPump::post(std::function<void()> fn)
{
    attachToRuntime();
    posted().push_back(std::move(fn));
}

bool NetPump::busy() { return !posted().empty() || UrlLoader::transfersRunning(); }

}  // namespace platform::net
