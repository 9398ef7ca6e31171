/*
 * Pins down how the event bus orders, adds, removes and purges listeners while dispatches run,
 * also nested or throwing ones. The fixture's recorders append their names to one shared log, so a
 * returned log is the exact call order, and a recorder's step lets a listener change the bus from
 * inside a dispatch. A listener removed singly stays in its list as a holder until an outermost
 * dispatch ends, which is why the tests compare holder counts with calls. Other tests follow the
 * events into and out of their pools.
 */
#include "core/eventbus/EventBusProxy.h"
#include "core/ApplicationContext.h"
#include "core/eventbus/EventBusModule.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "platform/events/EventPool.h"

#include <gtest/gtest.h>

namespace {

using core::eventbus::EventBusProxy;
using core::eventbus::IVelEventBus;
using platform::events::Event;

const std::string TAP = "boardeventtype.tap_symbol_on_board";
const std::string GUI = "eventBus.topic.gui";

// Listeners that write their name into one log.
struct Recorder {
    explicit Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void onEvent(Event&)
    {
        log.push_back(name);
        if (auto next = then)  // a copy: the step may replace itself
            next();
    }
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> then;
};

class EventBusProxyTest : public ::testing::Test {
protected:
    Recorder& recorder(const std::string& name)
    {
        // Held by pointer so that a recorder keeps its address when the vector grows; the bus is
        // given that address as the listener's identity.
        recorders.push_back(std::make_unique<Recorder>(log, name));
        return *recorders.back();
    }
    Recorder& listening(const std::string& name, const std::string& type = TAP)
    {
        auto& r = recorder(name);
        bus.addBusEventListener(type, &r, &Recorder::onEvent);
        return r;
    }
    std::vector<std::string> dispatch(const std::string& type = TAP)
    {
        // Clearing first makes the result cover this dispatch alone. If a listener throws, nothing
        // is returned, but the log member still holds the calls made so far.
        log.clear();
        bus.dispatchBusEventWith(type);
        return log;
    }

    EventBusProxy bus{nullptr, nullptr};
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Recorder>> recorders;
};

using Log = std::vector<std::string>;

TEST_F(EventBusProxyTest, AListenerAddedTwiceIsCalledOnce)
{
    auto& p = listening("P");
    bus.addBusEventListener(TAP, &p, &Recorder::onEvent);
    EXPECT_EQ(dispatch(), Log{"P"});
}

TEST_F(EventBusProxyTest, ListenersAndDispatchesMeetOnlyUnderEqualTopicKeys)
{
    struct Case {
        platform::eventbus::Topic listenedUnder;
        platform::eventbus::Topic sentUnder;
        bool heard;
    };
    const std::vector<Case> cases{
        {GUI, GUI, true}, {GUI, {}, false}, {GUI, "eventBus.topic.gameplay", false},
        {{}, {}, true},   {{}, GUI, false}, {{}, "null", true},  // no topic is the key "null"
    };
    for (const auto& c : cases) {
        // A new bus for each case keeps listeners of earlier cases from being heard.
        EventBusProxy fresh(nullptr, nullptr);
        int calls = 0;
        fresh.addBusEventListener(
            TAP, [&](Event&) { ++calls; }, c.listenedUnder);
        fresh.dispatchBusEventWith(TAP, {}, c.sentUnder);
        EXPECT_EQ(calls, c.heard ? 1 : 0) << std::string(platform::eventbus::topicKey(c.listenedUnder)) << " / "
                                          << std::string(platform::eventbus::topicKey(c.sentUnder));
    }
}

// Removal and addition count at different times. R is removed before its turn and is skipped in
// the running dispatch, while S has to wait for the next one, so the calls are P, Q and then P, Q,
// S.
TEST_F(EventBusProxyTest, ChangesDuringADispatchCountFromTheNextOne)
{
    auto& p = listening("P");
    listening("Q");
    auto& r = listening("R");
    auto& s = recorder("S");
    p.then = [&] {
        bus.removeBusEventListener(TAP, &r, &Recorder::onEvent);
        bus.addBusEventListener(TAP, &s, &Recorder::onEvent);
        p.then = nullptr;
    };

    EXPECT_EQ(dispatch(), (Log{"P", "Q"}));
    EXPECT_EQ(dispatch(), (Log{"P", "Q", "S"}));
}

// The new registration goes to the end of the list and does not count for the running dispatch, so
// P is not called again in it; afterwards the order is Q, P.
TEST_F(EventBusProxyTest, AListenerThatRemovesAndReAddsItselfIsCalledOnceAndMovesToTheEnd)
{
    auto& p = listening("P");
    listening("Q");
    p.then = [&] {
        bus.removeBusEventListener(TAP, &p, &Recorder::onEvent);
        bus.addBusEventListener(TAP, &p, &Recorder::onEvent);
        p.then = nullptr;
    };

    EXPECT_EQ(dispatch(), (Log{"P", "Q"}));
    EXPECT_EQ(dispatch(), (Log{"Q", "P"}));
}

TEST_F(EventBusProxyTest, RemovalWhileIdleIsPurgedWhenTheNextOutermostDispatchEnds)
{
    auto& p = listening("P");
    listening("Q");
    bus.removeBusEventListener(TAP, &p, &Recorder::onEvent);
    EXPECT_EQ(bus.busEventHolderCount(TAP), 2u);

    // A dispatch of a type without listeners is enough to purge: the holder of P under the other
    // type goes, and the count falls from 2 to 1.
    bus.dispatchBusEventWith("some.other.type");

    EXPECT_EQ(bus.busEventHolderCount(TAP), 1u);
    EXPECT_EQ(dispatch(), Log{"Q"});
}

TEST_F(EventBusProxyTest, ANestedDispatchCallsTheCurrentListAndThePurgeWaitsForTheOuterOne)
{
    auto& p = listening("P");
    auto& q = listening("Q");
    listening("R");
    // P's step fires only in the outer call, as it clears itself before dispatching. The inner
    // dispatch logs P, Q, R after the outer P, then the outer loop goes on with Q and R. Q's step
    // thus runs twice, and its second removal of P changes nothing.
    p.then = [&] {
        p.then = nullptr;
        q.then = [&] {
            bus.removeBusEventListener(TAP, &p, &Recorder::onEvent);
            bus.commitRemovingOfBusEventListeners();  // too early: loops are running
        };
        bus.dispatchBusEventWith(TAP);  // inner: P, Q (removes P), R
        // The inner dispatch has ended but the outer loop still walks the list, so P's holder is
        // still counted.
        EXPECT_EQ(bus.busEventHolderCount(TAP), 3u);
    };

    EXPECT_EQ(dispatch(), (Log{"P", "P", "Q", "R", "Q", "R"}));
    EXPECT_EQ(bus.busEventHolderCount(TAP), 2u);
}

TEST_F(EventBusProxyTest, ThePooledEventGoesBackClearedAndCarriesTheData)
{
    auto& pool = platform::events::EventPool::shared();
    pool.giveBack(pool.take("spare"));  // so the dispatch takes its event from the pool
    const size_t pooled = pool.size();
    auto data = std::make_shared<int>(42);
    const Event* seen = nullptr;
    const Event* seenAgain = nullptr;
    size_t pooledDuringDispatch = 0;
    int value = 0;
    bus.addBusEventListener(TAP, [&](Event& event) {
        seen = &event;
        pooledDuringDispatch = pool.size();
        // The payload is asked for under the very type it was passed as, a shared pointer; a null
        // result would leave 0 and fail the check below.
        auto* carried = event.data<std::shared_ptr<int>>();
        value = carried ? **carried : 0;
    });
    bus.addBusEventListener("empty", [&](Event& event) { seenAgain = &event; });

    bus.dispatchBusEventWith(TAP, data);

    EXPECT_EQ(value, 42);
    EXPECT_EQ(pooledDuringDispatch, pooled - 1);
    EXPECT_EQ(pool.size(), pooled);
    EXPECT_EQ(data.use_count(), 1);  // the pool let go of the data

    bus.dispatchBusEventWith("empty", {}, {});
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seenAgain, seen);  // the same event, reused
    EXPECT_EQ(pool.size(), pooled);
}

TEST_F(EventBusProxyTest, AThrowingListenerStopsItsDispatchButTheBusStillPurges)
{
    auto& p = listening("P");
    auto& q = listening("Q");
    listening("R");
    q.then = [&] {
        bus.removeBusEventListener(TAP, &p, &Recorder::onEvent);
        throw std::runtime_error("listener failed");
    };
    auto& pool = platform::events::EventPool::shared();
    pool.giveBack(pool.take("spare"));
    const size_t pooled = pool.size();

    // The throw leaves through the dispatch, so R is not called, yet P's holder is purged on the
    // way out and the count falls from 3 to 2.
    EXPECT_THROW(dispatch(), std::runtime_error);
    EXPECT_EQ(log, (Log{"P", "Q"}));
    EXPECT_EQ(bus.busEventHolderCount(TAP), 2u);
    EXPECT_EQ(pool.size(), pooled);  // the event went back despite the throw

    q.then = nullptr;
    EXPECT_EQ(dispatch(), (Log{"Q", "R"}));
}

TEST_F(EventBusProxyTest, RemovingEveryListenerDuringADispatchLetsTheLoopFinish)
{
    auto& p = listening("P");
    listening("Q");
    // Unlike a single removal, removing all does not skip listeners whose turn is still to come: Q
    // is called although P's step has removed it. S joins afterwards and is heard from the next
    // dispatch on.
    p.then = [&] {
        bus.removeAllBusEventListeners();
        listening("S");
    };

    EXPECT_EQ(dispatch(), (Log{"P", "Q"}));
    EXPECT_EQ(dispatch(), Log{"S"});
}

// A plain-channel event that lives in a pool, as the state machines' events do.
struct PooledEvent : Event, core::poolmanager::IPoolable {
    PooledEvent() : Event("pooled") {}
    std::optional<std::string> getObjectInfo() const override { return std::nullopt; }
    void onReturnToPool() override { ++returns; }
    void onGetFromPool() override {}
    int returns = 0;
};

struct PooledEventFactory : core::poolmanager::IObjectFactory {
    std::shared_ptr<core::poolmanager::IPoolable> createObject(const std::string&,
                                                               const std::optional<std::string>&) override
    {
        return std::make_shared<PooledEvent>();
    }
};

TEST(EventBusPooling, OnlyTheBooleanTrueGivesPoolableEventsBack)
{
    const std::vector<std::pair<std::optional<std::any>, int>> cases{
        {std::any(true), 1},
        {std::any(false), 0},
        {std::any(std::string("true")), 0},
        {std::nullopt, 0},
    };
    for (const auto& [setting, returns] : cases) {
        core::ApplicationContext context;
        context.addModule(std::make_shared<core::poolmanager::PoolManagerModule>());
        context.addModule(std::make_shared<core::eventbus::EventBusModule>());
        auto params = std::make_shared<core::modules::ModuleParameters>();
        if (setting) params->set(core::eventbus::EventBusModule::PARAM_USE_POOLMANAGER, *setting);
        context.initialize(params);
        auto pools = context.getRealization<core::poolmanager::IPoolManager>();
        auto bus = context.getRealization<IVelEventBus>();
        ASSERT_NE(bus, nullptr);
        pools->registerObjectPool<PooledEvent>(std::nullopt, std::make_shared<PooledEventFactory>());

        auto event = pools->getObject<PooledEvent>();
        bool heard = false;
        bus->addEventListener("pooled", [&](Event&) { heard = true; });
        EXPECT_TRUE(bus->dispatchEvent(*event));

        EXPECT_TRUE(heard);
        EXPECT_EQ(event->returns, returns);
        // The test still holds the event, so no new object can have its address: equality means
        // the pool handed the same one out again.
        EXPECT_EQ(pools->getObject<PooledEvent>() == event, returns == 1);
    }
}

}  // namespace
