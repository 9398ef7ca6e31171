#pragma once

#include "platform/runtime/Scheduler.h"
#include "support/trellan/FakeEnvironment.h"
#include "support/trellan/SyncDispatcher.h"
#include "trellan/analytics/sdk/impl/TrackingManager.h"
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"
#include "trellan/analytics/sdk/utils/WallClock.h"
#include "trellan/sender/HttpEventSender.h"

#include <memory>
#include <vector>

namespace support::trellan {

// A tracking manager on a manual clock whose timers this rig fires; operations run at once and
// messages stay in the important queue.
struct ComponentRig {
    explicit ComponentRig(std::shared_ptr<FakeEnvironment> env = std::make_shared<FakeEnvironment>())
        : environment(std::move(env))
    {
        platform::runtime::Scheduler::setCurrent(&scheduler);
        manager = std::make_shared<::trellan::analytics::sdk::impl::TrackingManager>(
            environment, important, std::make_shared<::trellan::analytics::sdk::impl::queue::MemoryQueue>(),
            std::make_shared<::trellan::sender::HttpEventSender>("http://127.0.0.1:9/"),
            std::make_shared<SyncDispatcher>(), ::core::analytic::Settings::Default(),
            std::make_shared<::trellan::analytics::sdk::utils::FixedWallClock>(1709640429900), clock);
    }
    ~ComponentRig() { platform::runtime::Scheduler::setCurrent(nullptr); }
    ComponentRig(const ComponentRig&) = delete;
    ComponentRig& operator=(const ComponentRig&) = delete;

    // Moves the clock on in steps of stepMs, firing due timers after each.
    void run(int64_t ms, int64_t stepMs = 100)
    {
        for (int64_t done = 0; done < ms; done += stepMs) {
            clock.advance(stepMs);
            scheduler.fireDueTimers();
        }
    }
    // The messages queued since the last call.
    std::vector<::trellan::analytics::sdk::impl::model::EventMessage> taken()
    {
        std::vector<::trellan::analytics::sdk::impl::model::EventMessage> out;
        while (auto message = important->dequeue()) out.push_back(*message);
        return out;
    }

    platform::runtime::ManualClock clock{0};
    platform::runtime::Scheduler scheduler{clock};
    std::shared_ptr<FakeEnvironment> environment;
    std::shared_ptr<::trellan::analytics::sdk::impl::queue::MemoryQueue> important =
        std::make_shared<::trellan::analytics::sdk::impl::queue::MemoryQueue>();
    std::shared_ptr<::trellan::analytics::sdk::impl::TrackingManager> manager;
};

}  // namespace support::trellan
