/*
 * Drives the analytics manager with a factory whose sender keeps messages in memory, then checks
 * which events arrive and what their payloads hold. The tests differ in whether the manager is
 * started with session info and with a web record, since these decide which calls are accepted and
 * how events are marked. Time is manual: after the calls a test runs the clock forward so that due
 * timers fire, and only then reads the sender. The scheduler must be current before the manager is
 * initialized, and the shared Events state is dropped between managers.
 */
#include "trellan/AnalyticManager.h"

#include "core/analytic/GAEvent.h"
#include "core/analytic/GAInfo.h"
#include "platform/runtime/Scheduler.h"
#include "support/storage/TempFolder.h"
#include "support/trellan/KeepingFactory.h"
#include "trellan/analytics/sdk/Events.h"
#include "trellan/analytics/sdk/impl/logging/DebugEventLogger.h"
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"
#include "trellan/exceptions/AnalyticsException.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::analytic::GAEvent;
using core::analytic::GAInfo;
using core::analytic::PayloadValue;
using core::analytic::SessionInfo;
using core::analytic::TAInfo;
using support::trellan::KeepingFactory;
using support::trellan::KeepingSender;
using trellan::AnalyticManager;
using trellan::analytics::sdk::Events;
using trellan::analytics::sdk::impl::model::EventMessage;
using trellan::analytics::sdk::impl::model::EventMessageJson;
using trellan::analytics::sdk::impl::model::Payload;

// Replaces only the making of the factory, so the rest of the manager under test runs unchanged.
class KeepingManager : public AnalyticManager {
public:
    KeepingManager(const std::filesystem::path& storage, std::shared_ptr<KeepingSender> sender)
        : AnalyticManager(storage), _sender(std::move(sender))
    {}

protected:
    // Uses the session info but neither the record nor the debug flag, so the address given to the
    // manager does not affect where messages go.
    std::shared_ptr<trellan::analytics::sdk::api::ITrackingFactory>
    createFactory(const TAInfo&, const SessionInfo& sessionInfo, bool) override
    {
        return std::make_shared<KeepingFactory>(sessionInfo, storageFolder(), _sender);
    }

private:
    // Shared with the test, which reads the messages from the same object.
    std::shared_ptr<KeepingSender> _sender;
};

class AnalyticManagerTest : public ::testing::Test {
protected:
    // The manager member already exists at this point, but it is initialized only in start(), when
    // the scheduler is in place.
    void SetUp() override { platform::runtime::Scheduler::setCurrent(&scheduler); }
    void TearDown() override
    {
        // Called on the class, not on the manager, so the next test starts without this one's
        // client. The scheduler is a member of the fixture, so its pointer is cleared before it is
        // destroyed.
        Events::forget();
        platform::runtime::Scheduler::setCurrent(nullptr);
    }
    // Leaving out gaInfo starts the manager without a web record; passing nullopt starts it
    // without session info.
    void start(std::optional<SessionInfo> sessionInfo, std::shared_ptr<GAInfo> gaInfo = nullptr)
    {
        auto settings = core::analytic::Settings::Default();
        settings.setUsePersistentStorage(false);
        manager.initialize(TAInfo(std::move(sessionInfo), "http://127.0.0.1:9/", std::nullopt, settings), gaInfo);
    }
    // Moves in steps of 100 ms and fires timers after each, so a timer set by an earlier one can
    // still fire within the same run. 2000 gives 20 steps; 250 would be rounded up to 300.
    void run(int64_t ms)
    {
        for (int64_t done = 0; done < ms; done += 100) {
            clock.advance(100);
            scheduler.fireDueTimers();
        }
    }
    // Also false when there is no message at all, so an expected absence means something only once
    // the message is known to exist.
    static bool has(const EventMessage* message, const std::string& key)
    {
        return message && message->payload.find(key) != nullptr;
    }

    // Order matters: the scheduler is built on the clock, and the manager takes the folder and the
    // sender, so these come first and are destroyed last.
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler{clock};
    support::storage::TempFolder storage;
    std::shared_ptr<KeepingSender> sender = std::make_shared<KeepingSender>();
    KeepingManager manager{storage.path(), sender};
    const SessionInfo session{"v 0.1.2.0", "app", "host", "session"};
    const std::shared_ptr<GAEvent> gaEvent = std::make_shared<GAEvent>("cat", "act");
};

TEST_F(AnalyticManagerTest, WithoutAWebRecordWebCallsQueueNothingAndMarksAreIgnored)
{
    start(session);
    EXPECT_EQ(manager.sendGAEvent(gaEvent), nullptr);
    EXPECT_EQ(manager.sendGAPageView("Page"), nullptr);
    manager.beginSession(std::map<std::string, PayloadValue>{{"Mine", "1"}}, gaEvent);
    manager.pageView("IntroSelectDifficultyPage", "intro");
    run(2000);

    std::vector<std::string> names;
    for (const auto& message : sender->messages) names.push_back(message.eventName.value_or(""));
    // The exact list proves that the two web calls added no message. EnvironmentChanged comes
    // first although the test does not ask for it.
    EXPECT_EQ(names, (std::vector<std::string>{"EnvironmentChanged", "BeginSession", "PageView"}));
    EXPECT_TRUE(has(sender->find("BeginSession"), "Mine"));
    EXPECT_FALSE(has(sender->find("BeginSession"), AnalyticManager::GA_EVENT_KEY));
    EXPECT_FALSE(has(sender->find("PageView"), AnalyticManager::GA_PAGE_URL_KEY));
}

TEST_F(AnalyticManagerTest, APayloadReachesTheWireWithTheKindOfEachValue)
{
    start(session);
    // The values cover text, int, 64-bit integer, fraction, boolean and null. 1 << 53 is
    // 9007199254740992, too large for 32 bits.
    manager.customEvent("Scored", true,
                        std::map<std::string, PayloadValue>{{"Text", "1"},
                                                            {"Count", 3},
                                                            {"Big", int64_t{1} << 53},
                                                            {"Ratio", 0.5},
                                                            {"Flag", false},
                                                            {"Nothing", nullptr}});
    run(2000);

    const auto* scored = sender->find("Scored");
    ASSERT_NE(scored, nullptr);
    const auto payload = EventMessageJson::toJson(*scored)["payload"];
    const auto expected = EventMessageJson::Json::parse(
        R"({"Text":"1","Count":3,"Big":9007199254740992,"Ratio":0.5,"Flag":false,"Nothing":null})");
    for (const auto& [key, value] : expected.items()) {
        ASSERT_TRUE(payload.contains(key)) << key;
        // Compares the written text, since that tells kinds apart: "1" keeps its quotes, and 3
        // would differ from 3.0. Keys beyond the expected ones are not looked at.
        EXPECT_EQ(payload[key].dump(), value.dump()) << key;
    }
}

TEST_F(AnalyticManagerTest, WithAWebRecordEventsAreMarked)
{
    start(session, std::make_shared<GAInfo>("example.test", "UA-1"));
    manager.pageView("HelpPage", "help");
    manager.beginSession(std::nullopt, gaEvent);
    EXPECT_NE(manager.sendGAPageView("Options"), nullptr);
    EXPECT_NE(manager.sendGAEvent(gaEvent), nullptr);
    run(2000);

    const auto* page = sender->find("PageView");
    ASSERT_NE(page, nullptr);
    // The marked address is the second argument of pageView, not the page name.
    EXPECT_EQ(Payload::textOf(*page->payload.find(AnalyticManager::GA_PAGE_URL_KEY)), "help");
    EXPECT_FALSE(has(page, AnalyticManager::GA_EVENT_KEY));
    const auto* begin = sender->find("BeginSession");
    ASSERT_TRUE(has(begin, AnalyticManager::GA_EVENT_KEY));
    EXPECT_EQ(Payload::textOf(*begin->payload.find(AnalyticManager::GA_EVENT_KEY)), gaEvent->toJson());
    // An event that also goes to the collection service must not have the web-only flag, even when
    // it has a web event attached.
    EXPECT_FALSE(has(begin, AnalyticManager::ONLY_GA_KEY));

    // The web-only calls are flagged so that the collection service leaves them to the web tracker.
    const auto* webPage = sender->find(AnalyticManager::GOOGLE_PAGE_VIEW);
    ASSERT_TRUE(has(webPage, AnalyticManager::ONLY_GA_KEY));
    EXPECT_EQ(Payload::textOf(*webPage->payload.find(AnalyticManager::ONLY_GA_KEY)), "true");
    ASSERT_TRUE(has(webPage, AnalyticManager::GA_PAGE_URL_KEY));
    EXPECT_EQ(Payload::textOf(*webPage->payload.find(AnalyticManager::GA_PAGE_URL_KEY)), "Options");
    const auto* webEvent = sender->find(AnalyticManager::GOOGLE_EVENT);
    ASSERT_TRUE(has(webEvent, AnalyticManager::ONLY_GA_KEY));
    EXPECT_EQ(Payload::textOf(*webEvent->payload.find(AnalyticManager::ONLY_GA_KEY)), "true");
    ASSERT_TRUE(has(webEvent, AnalyticManager::GA_EVENT_KEY));
    EXPECT_EQ(Payload::textOf(*webEvent->payload.find(AnalyticManager::GA_EVENT_KEY)), gaEvent->toJson());
}

// The factory the manager makes from the record: no address gives no sender, and only the
// RaiseErrors option logs what is sent.
TEST_F(AnalyticManagerTest, TheRecordsAddressAndValidationShapeTheSender)
{
    // Keeps the factory that the real manager makes, for inspection, but hands the client the
    // in-memory one, so nothing goes to the row's address.
    struct FactoryKeepingManager : KeepingManager {
        using KeepingManager::KeepingManager;
        std::shared_ptr<trellan::analytics::sdk::api::ITrackingFactory>
        createFactory(const TAInfo& taInfo, const SessionInfo& sessionInfo, bool isDebug) override
        {
            made = AnalyticManager::createFactory(taInfo, sessionInfo, isDebug);
            return KeepingManager::createFactory(taInfo, sessionInfo, isDebug);
        }
        std::shared_ptr<trellan::analytics::sdk::api::ITrackingFactory> made;
    };
    // An address and a validation option, followed by whether a sender is expected and whether it
    // should be the logging one.
    struct Row {
        const char* url;
        std::optional<core::analytic::ValidationOptions> option;
        bool sender;
        bool logged;
    };
    for (const Row& row : {Row{"", std::nullopt, false, false}, Row{"http://127.0.0.1:9/", std::nullopt, true, false},
                           Row{"http://127.0.0.1:9/", core::analytic::ValidationOptions::RaiseErrors, true, true}}) {
        SCOPED_TRACE(std::string(row.url) + (row.logged ? " debug" : ""));
        // Each row initializes another manager within one test, so the client of the row before
        // has to go first.
        Events::forget();
        FactoryKeepingManager checked{storage.path(), sender};
        auto settings = core::analytic::Settings::Default();
        settings.setUsePersistentStorage(false);
        checked.initialize(TAInfo(session, row.url, row.option, settings));
        // Only createFactory sets this, so it also shows that initialize called it.
        ASSERT_NE(checked.made, nullptr);
        const auto made = checked.made->createEventSender();
        EXPECT_EQ(made != nullptr, row.sender);
        // Casting a null sender gives null, so the row without an address counts as not logged.
        EXPECT_EQ(std::dynamic_pointer_cast<trellan::analytics::sdk::impl::logging::DebugEventLogger>(made) != nullptr,
                  row.logged);
    }
}

TEST_F(AnalyticManagerTest, WithoutSessionInfoCheckedCallsThrowAndTheRestStillReachTheClient)
{
    start(std::nullopt);
    // True although no web record was given either: the missing session info is enough.
    EXPECT_TRUE(manager.onlyGoogleAnalytic());
    // The hint to use the web calls is added where a web counterpart exists, for a session begun
    // with a web event and for a page view. The plain session start and the end of a game get the
    // short text.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { manager.beginSession(); }, AnalyticManager::NO_IDS},
        {[&] { manager.beginSession(std::nullopt, gaEvent); }, AnalyticManager::NO_IDS + AnalyticManager::USE_GA_CALLS},
        {[&] { manager.pageView("HelpPage", "help"); }, AnalyticManager::NO_IDS + AnalyticManager::USE_GA_CALLS},
        {[&] { manager.endGamePlay("g", "0", 1, core::analytic::EndState::Quit); }, AnalyticManager::NO_IDS},
    };
    for (const auto& [call, text] : cases) {
        try {
            call();
            ADD_FAILURE() << "no throw for " << text;
        } catch (const trellan::exceptions::AnalyticsException& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
    // These two calls do not need the session info, so they return a result instead of throwing.
    EXPECT_NE(manager.activity(), nullptr);
    EXPECT_NE(manager.increaseCounter("Words"), nullptr);
    run(2000);
    // The refused calls threw before queuing anything.
    EXPECT_EQ(sender->find("BeginSession"), nullptr);
}

TEST_F(AnalyticManagerTest, IncreaseCounterGivesTheGamePlayIdFirst)
{
    start(session);
    manager.beginGamePlay("game-1", "0", false);
    manager.increaseCounter("Words", 3);
    // The id is the last argument here, while the call above leaves it out. The total of 5 shows
    // that both reached game-1: losing this call would give 3, losing the other 2.
    manager.increaseCounter("Words", 2, "game-1");
    manager.endGamePlay("game-1", "0", 10, core::analytic::EndState::Succeeded);
    run(2000);

    const auto* end = sender->find("EndGamePlay");
    ASSERT_TRUE(has(end, "Words"));
    EXPECT_EQ(Payload::textOf(*end->payload.find("Words")), "5");
}

}  // namespace
