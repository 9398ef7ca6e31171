#include "trellan/analytics/sdk/Events.h"

#include "core/analytic/AnalyticsException.h"
#include "platform/runtime/Scheduler.h"
#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"
#include "trellan/factories/TrackingFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::analytic::AnalyticsException;
using trellan::analytics::sdk::Events;
using trellan::analytics::sdk::api::IEventSender;
using trellan::analytics::sdk::impl::model::EventMessage;
using trellan::analytics::sdk::impl::model::EventMessageBatch;

// Takes every message as delivered.
class RecordingSender : public IEventSender {
public:
    void send(const EventMessage& message, Callback callback) override
    {
        names.push_back(message.eventName.value_or(""));
        if (callback) callback("complete");
    }
    void sendBatch(const EventMessageBatch& batch, Callback callback) override
    {
        for (const auto& message : batch.eventMessages) names.push_back(message.eventName.value_or(""));
        if (callback) callback("complete");
    }
    void sendPing(Callback callback) override
    {
        if (callback) callback("complete");
    }

    std::vector<std::string> names;
};

class RecordingFactory : public trellan::factories::TrackingFactory {
public:
    RecordingFactory(const std::filesystem::path& storage, std::shared_ptr<RecordingSender> sender)
        : TrackingFactory("http://127.0.0.1:9/", nullptr, core::analytic::SessionInfo("v 0.1.2.0", "app", "host"),
                          false, nullptr, core::analytic::InputState::Touch(), nullptr, storage),
          _sender(std::move(sender))
    {}

protected:
    std::shared_ptr<IEventSender> makeSender(const std::string&) const override { return _sender; }

private:
    std::shared_ptr<RecordingSender> _sender;
};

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
                           std::make_shared<RecordingFactory>(storage.path(), sender));
    }

    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler{clock};
    support::storage::TempFolder storage;
    support::base::TraceLines traces;
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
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
    EXPECT_EQ(sender->names, (std::vector<std::string>{"EnvironmentChanged", "BeginSession"}));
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
