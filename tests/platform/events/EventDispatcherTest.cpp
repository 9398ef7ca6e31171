/*
 * Checks how an EventDispatcher finds, calls and drops listeners, and how an EventPool recycles
 * events. A dispatch calls the target's listeners in the order they were added and, if the event
 * bubbles, goes on up a chain of parents fixed when it started. Several tests change or destroy
 * the dispatcher from inside a listener, so a dispatch must not rely on the listener list staying
 * as it was. Events returned to the pool are emptied and handed out again.
 */
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::events;

namespace {

// A dispatcher with a parent that tests can set, which gives bubbling a chain to follow. The log
// pointer may be null as long as onPing is not registered. The parent is not owned and must
// outlive any dispatch through it.
class Node : public EventDispatcher {
public:
    explicit Node(std::string name, std::vector<std::string>* log = nullptr) : name(std::move(name)), log(log) {}

    void onPing(Event&) { log->push_back(name); }

    std::string name;
    std::vector<std::string>* log;
    Node* parent = nullptr;

protected:
    EventDispatcher* bubbleParent() const override { return parent; }
};

// Has the same type string as the plain events but another class, so only a check of the class can
// tell them apart.
struct SpecialEvent : Event {
    SpecialEvent() : Event("ping") {}
    int extra = 7;
};

class Typed : public EventDispatcher {
public:
    void onSpecial(SpecialEvent& e) { seen.push_back(e.extra); }
    std::vector<int> seen;
};

TEST(EventDispatcherTest, MemberListenerAddedTwiceIsCalledOnceAndRemovedByIdentity)
{
    std::vector<std::string> log;
    Node a("a", &log), b("b", &log);
    a.addEventListener("ping", &a, &Node::onPing);
    a.addEventListener("ping", &a, &Node::onPing);
    // Identity is owner plus method, so the repeat above is dropped while this one is kept.
    a.addEventListener("ping", &b, &Node::onPing);  // same method, other owner: a second listener
    a.dispatchEventWith("ping");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(a.hasEventListener("ping", &a, &Node::onPing));
    // Only the entry owned by a goes; the one owned by b stays on the same type and is what the
    // next check finds.
    a.removeEventListener("ping", &a, &Node::onPing);
    EXPECT_FALSE(a.hasEventListener("ping", &a, &Node::onPing));
    EXPECT_TRUE(a.hasEventListener("ping"));
    log.clear();
    a.dispatchEventWith("ping");
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST(EventDispatcherTest, TokensRemoveOneCallbackAndRemoveAllByType)
{
    EventDispatcher d;
    int first = 0, second = 0, other = 0;
    auto token = d.addEventListener("x", [&](Event&) { ++first; });
    d.addEventListener("x", [&](Event&) { ++second; });
    d.addEventListener("y", [&](Event&) { ++other; });
    // The token names one callback, so the other listener of "x" is still called.
    d.removeEventListener("x", token);
    d.dispatchEventWith("x");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    d.removeEventListeners("x");
    EXPECT_FALSE(d.hasEventListener("x"));
    EXPECT_TRUE(d.hasEventListener("y"));
    d.removeEventListeners();
    EXPECT_FALSE(d.hasEventListener("y"));
}

TEST(EventDispatcherTest, ChangesDuringDispatchApplyFromTheNextOne)
{
    EventDispatcher d;
    std::vector<std::string> log;
    // The first listener captures this by reference, because the token exists only after the
    // second listener has been added.
    ListenerToken second = 0;
    d.addEventListener("x", [&](Event&) {
        log.push_back("first");
        // Takes effect within the running dispatch: "second" is never logged, although it was
        // registered when the dispatch began.
        d.removeEventListener("x", second);
        // An addition, unlike a removal, waits for the next dispatch. Each run adds one more, so
        // the second dispatch hears the one from the first run and not the one it has just added.
        d.addEventListener("x", [&](Event&) { log.push_back("late"); });
    });
    second = d.addEventListener("x", [&](Event&) { log.push_back("second"); });
    d.dispatchEventWith("x");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    d.dispatchEventWith("x");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcherTest, ListenerRemovingAllDuringDispatchKeepsItsOwnCallbackAlive)
{
    EventDispatcher d;
    auto payload = std::make_shared<int>(5);
    int seen = 0, after = 0;
    // The lambda owns payload; removing every listener must not free it while it runs.
    d.addEventListener("x", [&, payload](Event&) {
        d.removeEventListeners();
        // Reads the captured pointer after the lambda's own registration is gone, so the dispatch
        // must still hold the callback here.
        seen = *payload;
    });
    d.addEventListener("x", [&](Event&) { ++after; });
    std::weak_ptr<int> watch = payload;
    // From here on the lambda is the only owner of the number, so its lifetime shows that of the
    // callback.
    payload.reset();
    d.dispatchEventWith("x");
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(after, 0);
    // The hold lasts only for the dispatch; afterwards callback and payload are both freed.
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatcherTest, DispatcherDestroyedByItsOwnListener)
{
    auto d = std::make_unique<EventDispatcher>();
    int later = 0;
    // Destroys the dispatcher while it is dispatching. After this returns, the dispatch must not
    // touch its members or call the second listener.
    d->addEventListener("x", [&](Event&) { d.reset(); });
    d->addEventListener("x", [&](Event&) { ++later; });
    d->dispatchEventWith("x");
    EXPECT_FALSE(d);
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcherTest, BubblingFollowsTheChainFixedAtDispatch)
{
    std::vector<std::string> log;
    Node leaf("leaf", &log), mid("mid", &log), root("root", &log), other("other", &log);
    leaf.parent = &mid;
    mid.parent = &root;
    for (Node* n : {&leaf, &mid, &root, &other}) n->addEventListener("ping", n, &Node::onPing);
    std::vector<EventDispatcher*> targets, currents;
    std::vector<EventPhase> phases;
    leaf.addEventListener("ping", [&](Event& e) {
        mid.parent = &other;  // re-parenting mid-dispatch does not change this dispatch
        targets.push_back(e.target());
        phases.push_back(e.eventPhase());
    });
    root.addEventListener("ping", [&](Event& e) {
        currents.push_back(e.currentTarget());
        phases.push_back(e.eventPhase());
    });

    // The chain leaf, mid, root is collected before the first listener runs, so root is reached
    // although mid already points to other.
    leaf.dispatchEventWith("ping", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "root"}));
    EXPECT_EQ(targets, (std::vector<EventDispatcher*>{&leaf}));
    EXPECT_EQ(currents, (std::vector<EventDispatcher*>{&root}));
    EXPECT_EQ(phases, (std::vector<EventPhase>{EventPhase::AT_TARGET, EventPhase::BUBBLING_PHASE}));

    log.clear();
    // Without bubbling only the target's own listeners run, whatever parents it has.
    leaf.dispatchEventWith("ping", false);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf"}));

    log.clear();
    // A new dispatch collects the chain again and now ends at other.
    leaf.dispatchEventWith("ping", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "other"}));
}

TEST(EventDispatcherTest, StopPropagationEndsTheChainAndImmediateStopsTheRest)
{
    std::vector<std::string> log;
    Node leaf("leaf", &log), root("root", &log);
    leaf.parent = &root;
    root.addEventListener("ping", &root, &Node::onPing);
    leaf.addEventListener("ping", [&](Event& e) {
        log.push_back("stop");
        e.stopPropagation();
    });
    leaf.addEventListener("ping", &leaf, &Node::onPing);
    // Stopping propagation keeps the event from root, but the remaining listeners on leaf still
    // run.
    leaf.dispatchEventWith("ping", true);
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "leaf"}));

    log.clear();
    leaf.removeEventListeners();
    leaf.addEventListener("ping", [&](Event& e) {
        log.push_back("halt");
        e.stopImmediatePropagation();
    });
    leaf.addEventListener("ping", &leaf, &Node::onPing);
    // The immediate form also skips the listeners that follow on the same object.
    leaf.dispatchEventWith("ping", true);
    EXPECT_EQ(log, (std::vector<std::string>{"halt"}));
}

TEST(EventDispatcherTest, TypedListenerSkipsEventsOfAnotherClass)
{
    Typed t;
    t.addEventListener("ping", &t, &Typed::onSpecial);
    // Sends a plain Event of the right type string. The listener takes a SpecialEvent, so it is
    // passed over rather than called with the wrong class.
    t.dispatchEventWith("ping");
    SpecialEvent special;
    t.dispatchEvent(special);
    EXPECT_EQ(t.seen, (std::vector<int>{7}));
}

TEST(EventDispatcherTest, EventDataIsReadByType)
{
    struct Score {
        int points;
    };
    EventDispatcher d;
    int points = -1;
    bool wrongTypeIsNull = false;
    d.addEventListener("score", [&](Event& e) {
        points = e.data<Score>()->points;
        // Asking for a type other than the stored one gives null, not an exception.
        wrongTypeIsNull = e.data<std::string>() == nullptr;
    });
    d.dispatchEventWith("score", false, Score{12});
    EXPECT_EQ(points, 12);
    EXPECT_TRUE(wrongTypeIsNull);
}

TEST(EventPoolTest, GivesBackClearedEventsAndReusesThem)
{
    EventPool pool;
    auto data = std::make_shared<int>(1);
    std::weak_ptr<int> watch = data;
    auto event = pool.take("a", true, data);
    // The event now holds the only reference to the number, so the weak pointer tells when the
    // pool lets it go.
    data.reset();
    Node parent("parent"), child("child");
    child.parent = &parent;
    child.dispatchEvent(*event);  // leaves it in the bubbling phase
    EXPECT_EQ(event->type(), "a");
    EXPECT_TRUE(event->bubbles());
    // Sets one more piece of state, next to the phase and the data, that must not leak into the
    // next use.
    event->stopPropagation();
    // Kept only to compare addresses later, which proves that the same object is reused.
    Event* raw = event.get();

    pool.giveBack(std::move(event));
    EXPECT_TRUE(watch.expired());  // the data is released when it comes back
    EXPECT_EQ(pool.size(), 1u);

    auto again = pool.take("b");
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->type(), "b");
    EXPECT_FALSE(again->bubbles());
    EXPECT_FALSE(again->stopsPropagation());
    EXPECT_EQ(again->eventPhase(), EventPhase::AT_TARGET);
    EXPECT_FALSE(again->data().has_value());
    EXPECT_EQ(pool.size(), 0u);

    pool.giveBack(std::make_unique<Event>("c", false, std::any{}, true));
    // The event taken here is a temporary that dies with the statement, so the pool is empty again
    // before the last two returns.
    EXPECT_FALSE(pool.take("d")->cancelable());  // a pooled event comes back plain

    // Keeping it would let a later take() hand out an object of another class.
    pool.giveBack(std::make_unique<SpecialEvent>());  // not a plain event: freed, not kept
    pool.giveBack(nullptr);
    EXPECT_EQ(pool.size(), 0u);
}

}  // namespace
