#include "trellan/analytics/sdk/Events.h"

#include "core/analytic/AnalyticsException.h"
#include "platform/runtime/Scheduler.h"
#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"
#include "support/trellan/KeepingFactory.h"
#include "trellan/factories/TrackingFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::analytic::AnalyticsException;
using support::trellan::KeepingFactory;
using support::trellan::KeepingSender;
using trellan::analytics::sdk::Events;

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::runtime::Scheduler::setCurrent(&scheduler); }
    void TearDown() override
    {
        Events::forget();
        platform::runtime::Scheduler::setCurrent(nullptr);
    }
    void run(int64_t ms)
    {
        for (int64_t done = 0; done < ms; done += 100) {
            clock.advance(100);
            scheduler.fireDueTimers();
        }
    }
    void start()
    {
        auto settings = core::analytic::Settings::Default();
        settings.setUsePersistentStorage(false);
        Events::initialize(core::analytic::SessionInfo("v 0.1.2.0", "app", "host"), nullptr,
                           core::analytic::InputState::Touch(), std::nullopt, nullptr, settings,
                           std::make_shared<KeepingFactory>(core::analytic::SessionInfo("v 0.1.2.0", "app", "host"),
                                                            storage.path(), sender,
                                                            core::analytic::InputState::Touch()));
    }

    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler{clock};
    support::storage::TempFolder storage;
    support::base::TraceLines traces;
    std::shared_ptr<KeepingSender> sender = std::make_shared<KeepingSender>();
};

TEST_F(EventsTest, TheClientIsReachedOnlyAfterItsOneAssembly)
{
    try {
        Events::track();
        ADD_FAILURE() << "track before the assembly";
    } catch (const AnalyticsException& e) {
        EXPECT_STREQ(e.what(), "Analytics is not initialized. Call Events.initialize at first.");
    }
    start();
    try {
        start();
        ADD_FAILURE() << "a second assembly";
    } catch (const AnalyticsException& e) {
        EXPECT_STREQ(e.what(), "Analytics is already initialized.");
    }
    Events::track()->beginSession();
    run(1000);
    EXPECT_EQ(sender->names(), (std::vector<std::string>{"EnvironmentChanged", "BeginSession"}));
    EXPECT_FALSE(Events::environment()->userId().empty());
}

TEST_F(EventsTest, WithoutAnAddressNothingIsSent)
{
    auto settings = core::analytic::Settings::Default();
    settings.setUsePersistentStorage(false);
    Events::initialize(core::analytic::SessionInfo("v", "app", "host"), nullptr, std::nullopt, std::nullopt, nullptr,
                       settings,
                       std::make_shared<trellan::factories::TrackingFactory>(
                           std::nullopt, nullptr, core::analytic::SessionInfo("v", "app", "host"), false, nullptr,
                           std::nullopt, nullptr, storage.path()));
    Events::track()->beginSession();
    run(5000);
    EXPECT_EQ(Events::track()->queueWorker(), nullptr);
    EXPECT_TRUE(Events::environment()->isOffline());
}

}  // namespace
