#pragma once

#include "core/analytic/IEnvironment.h"
#include "core/analytic/Settings.h"
#include "trellan/analytics/sdk/impl/queue/PersistentQueueProxy.h"

namespace trellan::analytics::sdk::impl::queue {

// While the client is offline, a queue that already holds offlineMessagesCount messages drops
// each new one without a report. Online there is no cap, and nothing queued is ever trimmed.
class LimitedQueue : public PersistentQueueProxy {
public:
    LimitedQueue(std::shared_ptr<IPersistentQueue> persistentQueue,
                 std::shared_ptr<core::analytic::IEnvironment> environment, const core::analytic::Settings& settings)
        : PersistentQueueProxy(std::move(persistentQueue)),
          _environment(std::move(environment)),
          _offlineMessagesCount(settings.offlineMessagesCount())
    {}

    void enqueue(MessagePtr message) override
    {
        if (_environment->isOffline() && count() >= _offlineMessagesCount) return;
        PersistentQueueProxy::enqueue(std::move(message));
    }

private:
    std::shared_ptr<core::analytic::IEnvironment> _environment;
    int _offlineMessagesCount;
};

}  // namespace trellan::analytics::sdk::impl::queue
