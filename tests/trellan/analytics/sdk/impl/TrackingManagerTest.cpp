/*
 * Checks what each tracking call of TrackingManager puts on its queue, and how queued messages
 * leave it. In the fixture tests a call builds an EventMessage at once into a MemoryQueue, and the
 * test drains that queue to compare event names, key order and values. The event number, session,
 * page step and current game play carry over from one call to the next, so the order of calls
 * inside a test decides the expected values. The last two tests drive flushEvents, first against a
 * local test server and then with no sender at all.
 */
#include "trellan/analytics/sdk/impl/TrackingManager.h"

#include "core/analytic/AnalyticsException.h"
#include "support/trellan/DeliveryRig.h"
#include "support/trellan/FakeEnvironment.h"
#include "support/trellan/ScopedTimeZone.h"
#include "support/trellan/SyncDispatcher.h"
#include "trellan/analytics/sdk/impl/queue/LimitedQueue.h"
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"
#include "trellan/analytics/sdk/utils/DateUtils.h"
#include "trellan/sender/HttpEventSender.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using core::analytic::AsyncStatus;
using core::analytic::EndState;
using support::trellan::FakeEnvironment;
using trellan::analytics::sdk::impl::TrackingManager;
using trellan::analytics::sdk::impl::model::EventMessage;
using trellan::analytics::sdk::impl::model::Payload;
using trellan::analytics::sdk::impl::model::PayloadValue;
using trellan::analytics::sdk::impl::queue::MemoryQueue;
using Keys = std::vector<std::string>;

// The order matters as much as the names: keysOf lists a payload in its stored order and is
// compared as a vector, so moving an entry here breaks the comparisons built on it.
const Keys COMMON = {"UserId",    "DeviceId",  "AppVersion",  "AppInstanceId",
                     "SessionId", "IsOffline", "EventNumber", "GamePlayId"};

// Builds the expected key order of a message: keys supplied by the caller, then the common block,
// then the keys the event adds itself. This holds only when the caller's keys don't overlap the
// other two groups, because an overwritten key stays where the caller put it.
Keys withCommon(const Keys& before, const Keys& after = {})
{
    Keys keys = before;
    keys.insert(keys.end(), COMMON.begin(), COMMON.end());
    keys.insert(keys.end(), after.begin(), after.end());
    return keys;
}

// The catalogue over a dispatcher that runs each operation at once, a fixed wall clock and a
// fake environment; nothing is delivered.
class TrackingManagerTest : public ::testing::Test {
protected:
    // Pins the time zone so that the formatted dates expected below don't depend on the machine
    // running the tests.
    support::trellan::ScopedTimeZone zone{"UTC"};
    std::shared_ptr<FakeEnvironment> environment = std::make_shared<FakeEnvironment>();
    std::shared_ptr<MemoryQueue> important = std::make_shared<MemoryQueue>();
    std::shared_ptr<MemoryQueue> notImportant = std::make_shared<MemoryQueue>();
    std::shared_ptr<trellan::analytics::sdk::utils::FixedWallClock> wallClock =
        std::make_shared<trellan::analytics::sdk::utils::FixedWallClock>(1709640429900);
    // The runtime clock is separate from the wall clock: lastEventTime follows this one, while a
    // message's creation time follows the other. Both are declared before the manager because
    // members are initialised in declaration order and its constructor takes them.
    platform::runtime::ManualClock clock{5000};
    // The sender has to be non-null even though no fixture test flushes: with a null one the
    // environment reports offline, as the last test shows, and the IsOffline value expected here
    // is false.
    TrackingManager manager{environment,
                            important,
                            notImportant,
                            std::make_shared<trellan::sender::HttpEventSender>("http://127.0.0.1:9/"),
                            std::make_shared<support::trellan::SyncDispatcher>(),
                            core::analytic::Settings::Default(),
                            wallClock,
                            clock};

    // The messages queued as important since the last call.
    std::vector<EventMessage> sent()
    {
        // Dequeues until the queue gives back nothing, so reading is destructive. A second call
        // returns just what was queued in between, which lets a test check one stage at a time.
        std::vector<EventMessage> messages;
        while (auto message = important->dequeue()) messages.push_back(*message);
        return messages;
    }
    EventMessage only()
    {
        // Drains the queue too, so a test can't look at the same message twice. The size check is
        // non-fatal, hence the default message returned when nothing was queued: the test goes on
        // to report its other mismatches instead of calling front() on an empty vector.
        auto messages = sent();
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? EventMessage{} : messages.front();
    }
    static Keys keysOf(const EventMessage& message)
    {
        Keys keys;
        for (const auto& [key, value] : message.payload.entries()) keys.push_back(key);
        return keys;
    }
    static PayloadValue at(const EventMessage& message, const std::string& key)
    {
        // A missing key becomes a marker string rather than null, because null is a real payload
        // value here. Comparing with PayloadValue(nullptr) therefore proves that the key was
        // written with no value, not that it was left out.
        const auto* value = message.payload.find(key);
        return value ? *value : PayloadValue(std::string("<absent>"));
    }
    static std::string failure(const TrackingManager::ActionPtr& action)
    {
        // The tracking calls don't throw to their caller; a failure is kept in the returned
        // action. Rethrowing the stored exception is how its text is reached, and the text is
        // copied into the returned string before the exception object goes away.
        EXPECT_EQ(action->status(), AsyncStatus::Exception);
        try {
            std::rethrow_exception(action->exception());
        } catch (const std::exception& e) {
            return e.what();
        }
    }
};

TEST_F(TrackingManagerTest, TheFirstMessagesOfARunCountFromZero)
{
    Payload watcher;
    for (const auto* key : {"WindowState", "InputState", "ScreenResolution", "ScreenOrientation"})
        watcher.set(key, "x");
    watcher.set("Locale", "");
    manager.customEvent("EnvironmentChanged", true, watcher);
    // Both clocks move by the same amount but are checked apart: 5000 + 2400 gives the 7400
    // expected of lastEventTime, and 1709640429900 + 2400 gives the 1709640432300 expected as the
    // second message's creation time.
    clock.advance(2400);
    wallClock->advance(2400);
    manager.beginSession();

    const auto messages = sent();
    ASSERT_EQ(messages.size(), 2u);
    const auto& changed = messages[0];
    EXPECT_EQ(changed.eventName, "EnvironmentChanged");
    EXPECT_EQ(keysOf(changed),
              withCommon({"WindowState", "InputState", "ScreenResolution", "ScreenOrientation", "Locale"}));
    EXPECT_EQ(at(changed, "EventNumber"), PayloadValue(int64_t{0}));
    EXPECT_EQ(at(changed, "GamePlayId"), PayloadValue(std::string()));
    EXPECT_EQ(at(changed, "UserId"), PayloadValue(std::string(FakeEnvironment::USER_ID)));
    EXPECT_EQ(at(changed, "IsOffline"), PayloadValue(false));
    EXPECT_EQ(changed.appId, FakeEnvironment::APP_ID);
    EXPECT_EQ(changed.hostId, FakeEnvironment::HOST_ID);
    EXPECT_EQ(changed.SDK, "Device.Analytics.SDK v.1.4.14.0");
    EXPECT_EQ(changed.eventId->size(), 36u);
    // A message that has been queued but not delivered has no sent time yet.
    EXPECT_FALSE(changed.sentTime);
    EXPECT_EQ(changed.createTimeNumber, 1709640429900);
    // The 900 milliseconds at the end of the creation time are dropped, not rounded up: the text
    // says second 09, not 10.
    EXPECT_EQ(changed.eventTime, "2024-03-05T12:07:09-00:00");

    const auto& begin = messages[1];
    EXPECT_EQ(begin.eventName, "BeginSession");
    EXPECT_EQ(keysOf(begin), COMMON);
    EXPECT_EQ(at(begin, "EventNumber"), PayloadValue(int64_t{1}));
    EXPECT_EQ(at(begin, "GamePlayId"), PayloadValue(std::string()));
    EXPECT_NE(begin.eventId, changed.eventId);
    EXPECT_EQ(begin.createTimeNumber, 1709640432300);
    EXPECT_EQ(manager.lastEventTime(), 7400) << "the runtime clock at the last building";
    clock.advance(100);
    manager.activity();
    EXPECT_EQ(manager.lastEventTime(), 7500);
    EXPECT_TRUE(sent().empty()) << "activity builds nothing";
}

TEST_F(TrackingManagerTest, EndSessionCarriesTheOldSessionAndStartsTheNumbersAgain)
{
    // The two page views take numbers 0 and 1, so EndSession gets 2 and still belongs to the old
    // session. The page view after it is the first of a new session, with both its event number
    // and its step back at 0.
    manager.pageView("HelpPage");
    manager.pageView("OptionsPage");
    manager.endSession();
    manager.pageView("GameEndPage");
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 4u);
    const auto& end = messages[2];
    EXPECT_EQ(end.eventName, "EndSession");
    EXPECT_EQ(at(end, "SessionId"), PayloadValue(std::string(FakeEnvironment::SESSION_ID)));
    EXPECT_EQ(at(end, "EventNumber"), PayloadValue(int64_t{2}));
    const auto& after = messages[3];
    // The fake environment starts with a fixed session id, so a different value proves that ending
    // the session replaced it.
    EXPECT_NE(at(after, "SessionId"), PayloadValue(std::string(FakeEnvironment::SESSION_ID)));
    EXPECT_EQ(std::get<std::string>(at(after, "SessionId")).size(), 36u);
    EXPECT_EQ(at(after, "EventNumber"), PayloadValue(int64_t{0}));
    EXPECT_EQ(at(after, "Step"), PayloadValue(int64_t{0}));
}

TEST_F(TrackingManagerTest, PageViewsStepOnUnlessAStepIsGiven)
{
    manager.pageView("IntroSelectDifficultyPage");
    manager.pageView("HelpPage");
    // An explicit step is used for this page view alone and leaves the running step untouched. The
    // automatic ones give 0 and 1, this one 7, and the next carries on with 2 rather than 8.
    manager.pageView("WordListPage", 7);
    manager.pageView("HelpPage");
    std::vector<PayloadValue> steps;
    for (const auto& message : sent()) {
        EXPECT_EQ(keysOf(message), withCommon({}, {"PageName", "Step"}));
        steps.push_back(at(message, "Step"));
    }
    EXPECT_EQ(steps, (std::vector<PayloadValue>{int64_t{0}, int64_t{1}, int64_t{7}, int64_t{2}}));
}

TEST_F(TrackingManagerTest, CountersGoWithTheNextPauseOrEndAndWinOverEveryKey)
{
    manager.beginGamePlay("play-1", "0", false);
    // With no id the counter belongs to the current game play, which is play-1, so this and the
    // call naming play-1 add to the same total: 1 + 1 + 3 = 5, with 1 as the default amount.
    // Counting queues no message by itself, which is why four messages are expected from eight
    // calls.
    manager.increaseCounter(std::nullopt, "Moves");
    manager.increaseCounter(std::nullopt, "Moves");
    manager.increaseCounter("play-1", "Moves", 3);
    manager.pauseGamePlay(std::nullopt, "0", 12);
    manager.pauseGamePlay(std::nullopt, "0", 13);
    // This counter shares its name with a key of the end message. It is written after the score,
    // so 99 replaces 57, while the key keeps its place between Level and EndState.
    manager.increaseCounter(std::nullopt, "Score", 99);
    manager.endGamePlay(std::nullopt, "0", 57, EndState::Succeeded);

    const auto messages = sent();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(keysOf(messages[0]), withCommon({}, {"Level", "IsReplay"}));
    EXPECT_EQ(at(messages[0], "GamePlayId"), PayloadValue(std::string("play-1")));
    EXPECT_EQ(keysOf(messages[1]), withCommon({}, {"Level", "Score", "Moves"}));
    // Counter totals are floating point, unlike event numbers and steps, so the expected value has
    // to be a double to compare equal.
    EXPECT_EQ(at(messages[1], "Moves"), PayloadValue(5.0));
    EXPECT_EQ(keysOf(messages[2]), withCommon({}, {"Level", "Score"})) << "the pause emptied the counters";
    EXPECT_EQ(keysOf(messages[3]), withCommon({}, {"Level", "Score", "EndState"}));
    EXPECT_EQ(at(messages[3], "Score"), PayloadValue(99.0)) << "a counter named Score replaces the score";
    EXPECT_EQ(at(messages[3], "EndState"), PayloadValue(std::string("Succeeded")));
}

TEST_F(TrackingManagerTest, AfterTheEndNoGamePlayIsCurrent)
{
    manager.beginGamePlay("  ", "0", false);
    manager.pageView("GameEndPage");
    manager.endGamePlay(std::nullopt, "0", 10, EndState::Quit);
    manager.pageView("IntroSelectDifficultyPage");
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 4u);
    const auto id = std::get<std::string>(at(messages[0], "GamePlayId"));
    EXPECT_EQ(id.size(), 36u) << "a blank id gets a new one";
    EXPECT_EQ(at(messages[1], "GamePlayId"), PayloadValue(id));
    // The end message still carries the id of the game play it closes. That id is cleared only
    // afterwards, so the next page view has the GamePlayId key with a null value.
    EXPECT_EQ(at(messages[2], "GamePlayId"), PayloadValue(id));
    EXPECT_EQ(at(messages[3], "GamePlayId"), PayloadValue(nullptr));

    // Taken before the failing calls, to show that the id checks run before a message is built and
    // so before a number is used up.
    const int number = environment->eventNumber();
    const auto pause = manager.pauseGamePlay(std::nullopt, "0", 1);
    EXPECT_EQ(failure(pause), TrackingManager::GAME_PLAY_ID_REQUIRED);
    // Two different failures: with no id there is no current game play to fall back on, while an
    // id that was given but never begun has no context to count in.
    EXPECT_EQ(failure(manager.increaseCounter(std::nullopt, "Moves")), TrackingManager::COUNTER_GAME_PLAY_ID_REQUIRED);
    EXPECT_EQ(failure(manager.increaseCounter("unknown", "Moves")), TrackingManager::GAME_PLAY_CONTEXT_NOT_FOUND);
    EXPECT_EQ(environment->eventNumber(), number) << "a failed id check uses no number";
    EXPECT_TRUE(sent().empty());

    // Resuming the ended game play makes it current again.
    manager.resumeGamePlay(id, "0");
    manager.pageView("HelpPage");
    const auto resumed = sent();
    ASSERT_EQ(resumed.size(), 2u);
    EXPECT_EQ(at(resumed[1], "GamePlayId"), PayloadValue(id));
}

TEST_F(TrackingManagerTest, AResumeWithAnIdDropsTheCountersNotYetSent)
{
    // Resuming with an explicit id starts the counters afresh even when that game play is already
    // current. The four moves are lost, and the pause that would have carried them has no Moves
    // key.
    manager.beginGamePlay("play-1", "0", false);
    manager.increaseCounter(std::nullopt, "Moves", 4);
    manager.resumeGamePlay("play-1", "0");
    manager.pauseGamePlay(std::nullopt, "0", 3);
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(keysOf(messages[2]), withCommon({}, {"Level", "Score"}));
}

TEST_F(TrackingManagerTest, TheCallersKeysComeFirstAndLoseToEveryKeyOfTheClient)
{
    Payload caller;
    // Level and UserId clash with keys the client writes itself, and the client's values win.
    // GameMode survives because this call passes no mode, and a missing mode writes no key at all
    // rather than a null.
    caller.set("UserId", "forged");
    caller.set("GameMode", "blitz");
    caller.set("Level", "9");
    manager.beginGamePlay("play-1", "0", true, std::nullopt, std::nullopt, caller);
    manager.beginGamePlay("play-2", "0", false, "classic", "short");
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 2u);
    // An overwritten key keeps the place the caller gave it.
    EXPECT_EQ(keysOf(messages[0]), (Keys{"UserId", "GameMode", "Level", "DeviceId", "AppVersion", "AppInstanceId",
                                         "SessionId", "IsOffline", "EventNumber", "GamePlayId", "IsReplay"}));
    EXPECT_EQ(at(messages[0], "UserId"), PayloadValue(std::string(FakeEnvironment::USER_ID)));
    EXPECT_EQ(at(messages[0], "GameMode"), PayloadValue(std::string("blitz"))) << "no mode of its own";
    EXPECT_EQ(at(messages[0], "Level"), PayloadValue(std::string("0")));
    EXPECT_EQ(keysOf(messages[1]), withCommon({}, {"GameMode", "GameSubMode", "Level", "IsReplay"}));
    EXPECT_EQ(at(messages[1], "GameSubMode"), PayloadValue(std::string("short")));
}

TEST_F(TrackingManagerTest, TheErrorsTextIsCutToTheValueLimitOnACharacter)
{
    struct Case {
        std::optional<std::string> text;
        PayloadValue expected;
    };
    // Four bytes in UTF-8 but two units in UTF-16, which lets the cases below tell apart a limit
    // counted in bytes, in units or in characters.
    const std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
    // The limit is 255 UTF-16 units. After 254 letters the smile would end at unit 256, so it goes
    // as a whole, leaving 254 instead of half a pair. After 253 letters it ends exactly at 255 and
    // stays, although the text is then 257 bytes long.
    const std::vector<Case> cases = {
        {std::string(300, 'e'), std::string(255, 'e')},
        {std::string(255, 'e'), std::string(255, 'e')},
        {std::string(254, 'e') + smile, std::string(254, 'e')},
        {std::string(253, 'e') + smile, std::string(253, 'e') + smile},
        {std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        // An empty exception_ptr stands for an error reported without an exception. The Exception
        // key is then still written, with a null value.
        const auto error = c.text ? std::make_exception_ptr(std::runtime_error(*c.text)) : std::exception_ptr();
        manager.error("while saving", error);
        const auto message = only();
        EXPECT_EQ(keysOf(message), withCommon({}, {"Message", "Exception"}));
        // The byte length names the failing case, since it differs for each: 300, 255, 258, 257,
        // and 4 for the case without text.
        EXPECT_EQ(at(message, "Exception"), c.expected) << c.text.value_or("none").size();
        EXPECT_EQ(at(message, "Message"), PayloadValue(std::string("while saving")));
    }
}

TEST_F(TrackingManagerTest, AFailureAfterBuildingHasUsedItsNumber)
{
    // These four calls fail only after their message was given a number, so they use up 0 to 3 and
    // the ping gets 4. The failed messages never reach the queue, which is why only() finds the
    // ping alone.
    EXPECT_EQ(failure(manager.userIdentity(std::nullopt)), TrackingManager::USER_IDENTITY_REQUIRED);
    EXPECT_EQ(failure(manager.viralRequest("", core::analytic::ViralType::Gift, "coins")),
              TrackingManager::REQUEST_ID_INVALID);
    EXPECT_EQ(failure(manager.viralResponse(std::nullopt, core::analytic::ViralType::Gift, "coins")),
              TrackingManager::REQUEST_ID_INVALID);
    EXPECT_FALSE(failure(manager.userGender(std::nullopt)).empty());
    manager.ping();
    const auto ping = only();
    EXPECT_EQ(at(ping, "EventNumber"), PayloadValue(int64_t{4}));
}

TEST_F(TrackingManagerTest, TheRestOfTheCatalogueWritesItsOwnKeysInOrder)
{
    using namespace core::analytic;
    const TransactionInfo transaction("t-1", "store", TransactionResult::Success);
    const ItemInfo item("sword", "Sword", "weapon", 2);
    manager.purchase(transaction, item, PriceInfo(4.5, 9), "shop");
    // A blank currency drops the CurrencyCode key from the message, whereas the purchase above,
    // which names no currency, falls back to USD. The missing location behaves differently again:
    // its key stays, with a null value.
    manager.purchase(transaction, item, PriceInfo(4.5, 9, 0, " "));
    manager.purchaseVirtual(transaction, item, ItemInfo("gem", "Gem", "currency", 5));
    // Without a transaction the three transaction keys are still written, so both inventory
    // updates have the same keys and differ in their values.
    manager.inventoryUpdate(item);
    manager.inventoryUpdate(item, InventoryTransactionInfo("i-1", "store", "grant"));
    manager.userGender(Gender::Female);
    // Zero is a valid date, the start of the Unix epoch, and must not be taken for a missing one.
    manager.userDateOfBirth(int64_t{0});
    manager.userLocation("Tallinn");
    manager.userLocationByGPS(59.4, 24.7, 10);
    manager.userIdentity(UserIdentity("player", "mail"));
    manager.viralRequest("r-1", ViralType::Invite, "game", UserIdentity("friend", "mail"));
    manager.viralResponse("r-1", ViralType::Invite, "game");
    manager.awardEarned("first word");
    manager.adImpression("house", "800x600", "banner");
    manager.adClick("house", "800x600", "banner");

    const Keys item4 = {"ItemKey", "ItemName", "ItemType", "ItemQuantity"};
    auto join = [](std::initializer_list<Keys> parts) {
        Keys all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Keys txn = {"TransactionId", "TransactionProvider", "TransactionResult"};
    // One entry for each call above, in the same order, since the two lists are compared by index.
    // A new call needs its entry at the matching position, and the fixed indexes in the checks at
    // the end then move with it.
    const std::vector<std::pair<std::string, Keys>> expected = {
        {"Purchase", join({txn, item4, {"Price", "Amount", "TaxAmount", "CurrencyCode", "Location"}})},
        {"Purchase", join({txn, item4, {"Price", "Amount", "TaxAmount", "Location"}})},
        {"PurchaseVirtual",
         join({txn,
               item4,
               {"PaymentItemKey", "PaymentItemName", "PaymentItemType", "PaymentItemQuantity", "Location"}})},
        {"InventoryUpdate", join({item4, {"TransactionId", "TransactionProvider", "TransactionType"}})},
        {"InventoryUpdate", join({item4, {"TransactionId", "TransactionProvider", "TransactionType"}})},
        {"UserGender", {"Gender"}},
        {"UserDateOfBirth", {"DateOfBirth"}},
        {"UserLocation", {"Location"}},
        {"UserLocationByGPS", {"LocationLatitude", "LocationLongitude", "LocationAccuracy"}},
        {"UserIdentity", {"Identity", "IdentityProvider"}},
        {"ViralRequest", {"ViralType", "ViralItem", "ViralRequestId", "SentUserId", "IdentityProvider"}},
        {"ViralResponse", {"ViralType", "ViralItem", "ViralRequestId"}},
        {"AwardEarned", {"Award"}},
        {"AdImpression", {"AdProvider", "AdDimensions", "Ad"}},
        {"AdClick", {"AdProvider", "AdDimensions", "Ad"}},
    };
    const auto messages = sent();
    // Fatal on purpose: the loop and the checks after it index messages directly and would read
    // past the end of a shorter vector.
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].eventName, expected[i].first);
        EXPECT_EQ(keysOf(messages[i]), withCommon({}, expected[i].second)) << expected[i].first << " " << i;
    }
    EXPECT_EQ(at(messages[0], "CurrencyCode"), PayloadValue(std::string("USD")));
    EXPECT_EQ(at(messages[0], "TransactionResult"), PayloadValue(std::string("Success")));
    EXPECT_EQ(at(messages[0], "ItemQuantity"), PayloadValue(int64_t{2}));
    EXPECT_EQ(at(messages[1], "Location"), PayloadValue(nullptr));
    EXPECT_EQ(at(messages[3], "TransactionType"), PayloadValue(nullptr));
    EXPECT_EQ(at(messages[4], "TransactionType"), PayloadValue(std::string("grant")));
    EXPECT_EQ(at(messages[5], "Gender"), PayloadValue(std::string("Female")));
    EXPECT_EQ(at(messages[6], "DateOfBirth"), PayloadValue(std::string("1970-01-01T00:00:00-00:00")));
    EXPECT_EQ(at(messages[10], "ViralType"), PayloadValue(std::string("Invite")));
}

TEST_F(TrackingManagerTest, ACustomEventMayGoToTheNotImportantQueue)
{
    // The second argument picks the queue: false sends the event to the not important one, true to
    // the one that only() drains.
    manager.customEvent("Tutorial", false);
    manager.customEvent("Idle", true);
    EXPECT_EQ(notImportant->count(), 1);
    EXPECT_EQ(notImportant->take(0)->eventName, "Tutorial");
    EXPECT_EQ(only().eventName, "Idle");
}

}  // namespace

namespace {

// The catalogue's messages reach the service through the flushes, one request at a time.
TEST(TrackingManagerDelivery, FlushesDeliverWhatWasQueuedOneRequestAtATime)
{
    // Declared first so that it is destroyed last: the manager below is given the rig's clock and
    // the address of its server.
    support::trellan::DeliveryRig rig;
    // The delayed reply keeps the first request open long enough for the flushes below to run
    // while the worker is still waiting.
    rig.server.route("/api/event/batch", support::net::NetTestServer::Reply{.status = 200, .delayMs = 100});
    rig.server.route("/api/event/track", {200, ""});
    auto important = std::make_shared<MemoryQueue>();
    TrackingManager manager(std::make_shared<FakeEnvironment>(), important, std::make_shared<MemoryQueue>(),
                            std::make_shared<trellan::sender::HttpEventSender>(rig.server.url("/")),
                            std::make_shared<support::trellan::SyncDispatcher>(), core::analytic::Settings::Default(),
                            std::make_shared<trellan::analytics::sdk::utils::FixedWallClock>(1709640429900), rig.clock);
    manager.beginSession();
    manager.pageView("IntroSelectDifficultyPage");
    manager.flushEvents();
    ASSERT_TRUE(manager.queueWorker()->isWaiting());
    // Queued while the first request is under way, so it can't join that batch and has to wait for
    // a later flush.
    manager.beginGamePlay(std::nullopt, "0", false);
    // Flushing again while a request is open must neither start a second one nor resend the first.
    // The server's count of 1 after the wait confirms it.
    for (int i = 0; i < 5; ++i) {
        manager.flushEvents();
        rig.pass();
    }
    ASSERT_TRUE(rig.pumpUntil([&] { return !manager.queueWorker()->isWaiting(); }));
    EXPECT_EQ(rig.server.requestCount(), 1u);
    // The two delivered messages are gone from the queue and the game play is what remains.
    EXPECT_EQ(important->count(), 1);
    manager.flushEvents();
    ASSERT_TRUE(rig.pumpUntil([&] { return !manager.queueWorker()->isWaiting(); }));

    const auto requests = rig.server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const auto batch = nlohmann::json::parse(requests[0].body);
    ASSERT_EQ(batch["eventMessages"].size(), 2u);
    EXPECT_EQ(batch["eventMessages"][0]["eventName"], "BeginSession");
    EXPECT_EQ(batch["eventMessages"][1]["eventName"], "PageView");
    // Two waiting messages went out together as a batch; a single one goes to the track route,
    // with the message itself as the body instead of an eventMessages array.
    EXPECT_EQ(requests[1].path, "/api/event/track");
    EXPECT_EQ(nlohmann::json::parse(requests[1].body)["eventName"], "BeginGamePlay");
    EXPECT_EQ(important->count(), 0);
}

}  // namespace

namespace {

// With no endpoint there is no sender: nothing is sent, the queue keeps its offline cap and no
// check is ever due.
TEST(TrackingManagerDelivery, WithoutASenderNothingLeavesTheMachine)
{
    support::trellan::DeliveryRig rig;
    auto environment = std::make_shared<FakeEnvironment>();
    const auto settings = core::analytic::Settings::Default();
    // The queue gets the same environment object as the manager, so both see the same offline
    // state.
    auto important = std::make_shared<trellan::analytics::sdk::impl::queue::LimitedQueue>(
        std::make_shared<MemoryQueue>(), environment, settings);
    TrackingManager manager(environment, important, std::make_shared<MemoryQueue>(), nullptr,
                            std::make_shared<support::trellan::SyncDispatcher>(), settings,
                            std::make_shared<trellan::analytics::sdk::utils::FixedWallClock>(1709640429900), rig.clock);
    // A null sender means no queue worker is created, so code that asks for the worker has to
    // expect null. The flushes below must still be harmless calls.
    EXPECT_EQ(manager.queueWorker(), nullptr);
    EXPECT_TRUE(environment->isOffline());
    // Five more than the cap, so that 105 page views leave 100 in the queue.
    for (int i = 0; i < 105; ++i) manager.pageView("HelpPage");
    // Moves the clock through 120 seconds in steps of one, with a flush and a pass of the rig in
    // each, so that a timer or a delayed send would have had time to show itself before the final
    // checks.
    for (int second = 0; second < 120; ++second) {
        manager.flushEvents();
        rig.clock.advance(1000);
        rig.pass();
    }
    EXPECT_EQ(important->count(), 100);
    EXPECT_FALSE(rig.runtime.scheduler().hasRunningTimers());
    EXPECT_EQ(rig.server.requestCount(), 0u);
}

}  // namespace
