/*
 * Exercises a bus whose listeners are kept apart by event type and topic. A dispatch first asks
 * the interceptors, then calls the listeners and then the post-processors, and returns false if an
 * interceptor stopped it. The tests also cover how listeners leave: by removal, by topic, or
 * because a weakly held owner has died.
 */
#include "platform/eventbus/EventBus.h"

#include <gtest/gtest.h>

namespace {

using platform::eventbus::EventBus;
using platform::events::Event;

const std::string FSM_TOPIC = "eventBus.topic.guiManager.fsm";

struct Listener {
    void onChange(Event& event) { heard.push_back(event.type()); }
    std::vector<std::string> heard;
};

TEST(EventBus, AMemberListenerIsOnePerTypeAndTopic)
{
    EventBus bus;
    Listener listener;
    EXPECT_TRUE(bus.addEventListener("fsm.afterStateChange", &listener, &Listener::onChange, FSM_TOPIC));
    // The same owner, method, type and topic are already registered, so this add is refused and
    // the later dispatch is heard once.
    EXPECT_FALSE(bus.addEventListener("fsm.afterStateChange", &listener, &Listener::onChange, FSM_TOPIC));
    EXPECT_TRUE(bus.hasEventListener("fsm.afterStateChange", &listener, &Listener::onChange, FSM_TOPIC));

    bus.dispatch("fsm.afterStateChange");  // no topic: another channel
    bus.dispatch("fsm.afterStateChange", FSM_TOPIC);
    EXPECT_EQ(listener.heard.size(), 1u);

    bus.removeEventListener("fsm.afterStateChange", &listener, &Listener::onChange, FSM_TOPIC);
    bus.dispatch("fsm.afterStateChange", FSM_TOPIC);
    EXPECT_EQ(listener.heard.size(), 1u);
    // This form asks for any listener of the type on the topic, not for one owner and method.
    EXPECT_FALSE(bus.hasEventListener("fsm.afterStateChange", FSM_TOPIC));
}

TEST(EventBus, InterceptorsMayStopAnEventAndPostProcessorsSeeItLast)
{
    EventBus bus;
    std::vector<std::string> order;
    // The interceptor reads this by reference at each call, so the test can switch it from
    // stopping to passing without registering again.
    bool pass = false;
    bus.addEventListener("x", [&](Event&) { order.push_back("listener"); });
    bus.addInterceptor("x", [&](Event&) {
        order.push_back("interceptor");
        return pass;
    });
    bus.addPostProcessor("x", [&](Event&) { order.push_back("post"); });
    // Registered under a topic, it must not run for a dispatch without one. If it did, its false
    // would stop the second dispatch below.
    bus.addInterceptor(
        "x",
        [&](Event&) {
            order.push_back("other topic");
            return false;
        },
        "t");

    EXPECT_FALSE(bus.dispatch("x"));
    // A stopped event reaches neither the listener nor the post-processor.
    EXPECT_EQ(order, (std::vector<std::string>{"interceptor"}));

    order.clear();
    pass = true;
    EXPECT_TRUE(bus.dispatch("x"));
    EXPECT_EQ(order, (std::vector<std::string>{"interceptor", "listener", "post"}));

    bus.removeAllInterceptors();
    bus.clear();
    order.clear();
    // With nobody left to object, a dispatch counts as passed even though no one hears it.
    EXPECT_TRUE(bus.dispatch("x"));
    EXPECT_TRUE(order.empty());
}

TEST(EventBus, AWeakListenerIsDroppedOnceItsOwnerIsGone)
{
    EventBus bus;
    auto owner = std::make_shared<Listener>();
    // The bus gets only a weak reference, so it must not keep the owner alive past the reset
    // below.
    bus.addEventListener("x", std::weak_ptr<Listener>(owner), &Listener::onChange);
    bus.dispatch("x");
    EXPECT_EQ(owner->heard.size(), 1u);

    owner.reset();
    bus.dispatch("x");
    EXPECT_FALSE(bus.hasEventListener("x"));
}

TEST(EventBus, AWeakListenerOfANewOwnerAtAGoneOwnersAddressIsHeard)
{
    EventBus bus;
    // Both owners are built in this one buffer, which makes sure that the second has the address
    // of the first.
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    auto placed = [&] {
        // The deleter runs the destructor but frees nothing, since the buffer belongs to the test.
        return std::shared_ptr<Listener>(new (storage) Listener, [](Listener* l) { l->~Listener(); });
    };
    auto first = placed();
    bus.addEventListener("x", std::weak_ptr<Listener>(first), &Listener::onChange);
    first.reset();  // gone without removing itself

    auto second = placed();
    ASSERT_EQ(static_cast<void*>(second.get()), static_cast<void*>(storage));
    // An identity check by address alone would take this for the first owner's entry and refuse
    // it.
    bus.addEventListener("x", std::weak_ptr<Listener>(second), &Listener::onChange);
    bus.dispatch("x");
    // The second dispatch shows that clearing out the dead entry did not take the live one with
    // it.
    bus.dispatch("x");

    EXPECT_EQ(second->heard.size(), 2u);
}

TEST(EventBus, RemovingAllListenersOfATopicLeavesTheOthers)
{
    EventBus bus;
    int plain = 0, topical = 0;
    bus.addEventListener("x", [&](Event&) { ++plain; });
    bus.addEventListener(
        "x", [&](Event&) { ++topical; }, "t");
    // Clears only what was registered under "t"; the listener without a topic still counts its
    // dispatch.
    bus.removeAllListeners("t");
    bus.dispatch("x");
    bus.dispatch("x", "t");
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(topical, 0);
}

}  // namespace
