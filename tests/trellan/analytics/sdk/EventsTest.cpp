/*
 * Drives the static Events client from its assembly to delivery: what it answers before and after
 * initialization, which checks and storage the settings select, and what a failing component or
 * factory leaves behind. A test starts the client, tracks something, moves the manual clock on
 * with run and then looks at what the KeepingSender received. The client outlives a single test,
 * so Events::forget has to come before the next assembly, in restart as in TearDown.
 */
#include "trellan/analytics/sdk/Events.h"

#include "core/analytic/AnalyticsException.h"
#include "platform/base/Paths.h"
#include "platform/runtime/Scheduler.h"
#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"
#include "support/trellan/KeepingFactory.h"
#include "trellan/analytics/sdk/impl/components/EventsFlushWorker.h"
#include "trellan/factories/TrackingFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using core::analytic::AnalyticsException;
using core::analytic::AsyncStatus;
using core::analytic::Settings;
using core::analytic::ValidationOptions;
using support::trellan::KeepingFactory;
using support::trellan::KeepingSender;
using trellan::analytics::sdk::Events;
using trellan::analytics::sdk::EventsBase;
using trellan::analytics::sdk::impl::TrackingManager;
using trellan::analytics::sdk::impl::components::IComponent;

const core::analytic::SessionInfo SESSION("v 0.1.2.0", "app", "host");

// Keeps the queues in memory, so undelivered messages end with the client. The storage test
// switches the files on again where it needs them.
Settings inMemory()
{
    auto settings = Settings::Default();
    settings.setUsePersistentStorage(false);
    return settings;
}

// Does what the message says when it is initialised, and remembers that it was.
struct MarkingComponent : IComponent {
    // An empty failure means success. Any other text becomes the message of the exception, thrown
    // before initialized is set, so a failing component never looks initialized.
    explicit MarkingComponent(std::string failure = {}) : failure(std::move(failure)) {}
    void initialize(std::shared_ptr<TrackingManager>) override
    {
        if (!failure.empty()) throw std::runtime_error(failure);
        initialized = true;
    }
    std::string failure;
    bool initialized = false;
};

// A factory whose dispatcher cannot be made, the last piece the assembly asks for.
struct NoDispatcherFactory : KeepingFactory {
    using KeepingFactory::KeepingFactory;
    std::shared_ptr<core::analytic::IDispatcher> createDispatcher() override
    {
        throw std::runtime_error("no dispatcher");
    }
};

// Catches AnalyticsException alone. Another type of exception leaves the helper and fails the
// test, so "no error" means that the call really returned.
template <typename Call>
std::string analyticsError(Call call)
{
    try {
        call();
    } catch (const AnalyticsException& e) {
        return e.what();
    }
    return "no error";
}

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::runtime::Scheduler::setCurrent(&scheduler); }
    void TearDown() override
    {
        Events::forget();
        // The directory is global, as the scheduler is; the one a test has set would otherwise
        // still be in force for the next test.
        platform::base::Paths::setAppStorageDirectory("");
        platform::runtime::Scheduler::setCurrent(nullptr);
    }
    // Fires the due timers after each step of 100 ms, so a timer that is started by another can
    // still run within the same call. The length is rounded up to whole steps: run(250) passes
    // done = 0, 100 and 200 and moves the clock by 300.
    void run(int64_t ms)
    {
        for (int64_t done = 0; done < ms; done += 100) {
            clock.advance(100);
            scheduler.fireDueTimers();
        }
    }
    // Makes a new factory on each call, over the same folder and whatever sender is current at
    // that moment. This is why restart replaces the sender before it calls start.
    std::shared_ptr<KeepingFactory> factory()
    {
        return std::make_shared<KeepingFactory>(SESSION, storage.path(), sender, core::analytic::InputState::Touch());
    }
    void start(const Settings& settings = inMemory())
    {
        Events::initialize(SESSION, nullptr, core::analytic::InputState::Touch(), std::nullopt, nullptr, settings,
                           factory());
    }
    // Takes the client apart as the end of the process would, and starts a new one on the same storage.
    void restart(const Settings& settings)
    {
        // Without this, start would throw "already initialized". The new sender begins empty, so
        // what is found in it afterwards was delivered by the new client.
        Events::forget();
        sender = std::make_shared<KeepingSender>();
        start(settings);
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
    // The test never tracks EnvironmentChanged: the client sends it by itself, ahead of the
    // session's start.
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
    // Without an address there is no worker to empty the queues, so five seconds of timers deliver
    // nothing.
    EXPECT_EQ(Events::track()->queueWorker(), nullptr);
    EXPECT_TRUE(Events::environment()->isOffline());
}

// Without a factory the client builds its own in the app's storage; RaiseErrors makes its
// dispatcher run each action at once, the other options queue it for the timer.
TEST_F(EventsTest, WithoutAFactoryOnlyRaiseErrorsRunsActionsAtOnce)
{
    platform::base::Paths::setAppStorageDirectory(storage.path().string());
    for (const auto& [option, atOnce] : std::vector<std::pair<std::optional<ValidationOptions>, bool>>{
             {std::nullopt, false}, {ValidationOptions::Silent, false}, {ValidationOptions::RaiseErrors, true}}) {
        SCOPED_TRACE(atOnce ? "RaiseErrors" : "queued");
        // Needed between the rows, as a second assembly would throw. In the first row there is no
        // client yet, and forget has to accept that too.
        Events::forget();
        auto settings = inMemory();
        settings.setValidationOptions(option);
        Events::initialize(SESSION, nullptr, std::nullopt, std::nullopt, nullptr, settings);
        // Read with no run in between: an action that waits for the timer cannot be Completed yet,
        // so the status tells the two dispatchers apart.
        EXPECT_EQ(Events::track()->customEvent("Now")->status() == AsyncStatus::Completed, atOnce);
    }
}

TEST_F(EventsTest, TheValidationOptionPicksTheCheckInFrontOfTheQueues)
{
    // With 51 characters the name is past the limit that the trace below speaks of.
    const std::string tooLong(51, 'n');
    struct Row {
        const char* what;
        std::optional<ValidationOptions> option;
        bool sent;
        AsyncStatus status;
        bool traced;
    };
    // Without an option the long name is sent. Silent drops it, still completes the action and
    // leaves a trace. RaiseErrors drops it too, but shows it in the action's status and not in the
    // trace.
    for (const Row& row : {Row{"none", std::nullopt, true, AsyncStatus::Completed, false},
                           Row{"Silent", ValidationOptions::Silent, false, AsyncStatus::Completed, true},
                           Row{"RaiseErrors", ValidationOptions::RaiseErrors, false, AsyncStatus::Exception, false}}) {
        SCOPED_TRACE(row.what);
        auto settings = inMemory();
        settings.setValidationOptions(row.option);
        // The traces belong to the fixture and survive a restart; lines from the row before could
        // satisfy the check for this one.
        traces.lines.clear();
        restart(settings);
        auto action = Events::track()->customEvent(tooLong);
        run(1000);
        EXPECT_EQ(sender->find(tooLong) != nullptr, row.sent);
        EXPECT_EQ(action->status(), row.status);
        EXPECT_EQ(traces.contains("SilentValidationQueue => enqueue :: Event names must be less than 50 characters."),
                  row.traced);
        EXPECT_NE(sender->find("EnvironmentChanged"), nullptr) << "valid messages pass every option";
    }
}

// What is not yet delivered when the process ends: with persistent storage the important
// messages are in files and the next run delivers them; the not-important ones never are.
TEST_F(EventsTest, OnlyTheImportantQueueIsKeptInFilesAndOnlyWithPersistentStorage)
{
    for (const bool persistent : {true, false}) {
        SCOPED_TRACE(persistent ? "persistent" : "in memory");
        auto settings = inMemory();
        settings.setUsePersistentStorage(persistent);
        restart(settings);
        // Set before the clock moves, so not even EnvironmentChanged goes out. Both events are
        // then still undelivered when the client is taken apart.
        Events::environment()->setIsOffline(true);
        Events::track()->customEvent("Important", true);
        Events::track()->customEvent("NotImportant", false);
        run(2000);
        ASSERT_TRUE(sender->messages.empty());

        // The offline state is not carried over: the new client delivers its own
        // EnvironmentChanged, and with it whatever the files have kept.
        restart(settings);
        run(2000);
        EXPECT_EQ(sender->find("Important") != nullptr, persistent);
        EXPECT_EQ(sender->find("NotImportant"), nullptr);
        EXPECT_NE(sender->find("EnvironmentChanged"), nullptr);
    }
}

TEST_F(EventsTest, AFailingComponentStopsTheOnesAfterItButNotTheClient)
{
    auto before = std::make_shared<MarkingComponent>();
    auto failing = std::make_shared<MarkingComponent>("boom");
    auto after = std::make_shared<MarkingComponent>();
    auto flush = std::make_shared<trellan::analytics::sdk::impl::components::EventsFlushWorker>(inMemory());
    auto keeping = factory();
    // Components are initialized in the order of the list. The flush worker stands first, so it is
    // already running when "boom" ends the loop, and the session below is still delivered.
    EventsBase::initialize(*keeping, inMemory(), {flush, before, failing, after});
    EXPECT_TRUE(before->initialized);
    EXPECT_FALSE(after->initialized);
    EXPECT_TRUE(traces.contains("Can't initialize components. Because of : boom"));

    Events::track()->beginSession();
    run(1000);
    // Unlike after start(), an assembly with this list of components sends no EnvironmentChanged.
    EXPECT_EQ(sender->names(), std::vector<std::string>{"BeginSession"});
}

TEST_F(EventsTest, AFailedAssemblyLeavesAClientThatCanNeitherBeUsedNorAssembledAgain)
{
    auto broken = std::make_shared<NoDispatcherFactory>(SESSION, storage.path(), sender);
    // The factory's own exception comes out of initialize as it is, not turned into an
    // AnalyticsException.
    EXPECT_THROW(Events::initialize(SESSION, nullptr, std::nullopt, std::nullopt, nullptr, inMemory(), broken),
                 std::runtime_error);
    // Not the text given before any assembly: this one names TrackingManager.Initialize, which
    // tells a client left half made from one never started.
    const std::string unfinished = "Analytics is not initialized. Call TrackingManager.Initialize at first.";
    EXPECT_EQ(analyticsError([] { Events::track(); }), unfinished);
    EXPECT_EQ(analyticsError([] { Events::environment(); }), unfinished);
    // A sound factory does not help either. The half-made client still counts as initialized and
    // stays unusable until Events::forget, which TearDown calls.
    EXPECT_EQ(analyticsError([this] { start(); }), "Analytics is already initialized.");
    EXPECT_EQ(analyticsError([] { Events::track(); }), unfinished);
}

}  // namespace
