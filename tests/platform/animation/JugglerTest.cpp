/*
 * Drives a juggler by hand with chosen time steps and checks which of its tweens, delayed calls
 * and nested jugglers move, run or leave. The tweens are linear and write into local doubles, so
 * each value shows how much time its tween was given. Several tests change the juggler from inside
 * a callback, where additions, removals and ownership follow special rules.
 */
#include "platform/animation/Juggler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform::animation;

namespace {

// target is only the key by which tweens are found and removed, and value is what changes; they
// may differ. The double must outlive the tween, which writes through the pointer.
std::shared_ptr<Tween> tweenOf(const void* target, double* value, double end, double seconds = 1)
{
    auto t = std::make_shared<Tween>(target, seconds, Transitions::linear);
    t->animate(value, end);
    return t;
}

TEST(JugglerTest, AddsOnceAdvancesAndDropsWhatIsComplete)
{
    Juggler juggler;
    double a = 0;
    auto t = tweenOf(&a, &a, 10);
    juggler.add(t);
    // Adding the same object twice must not advance it twice: half a second then gives 5, not 10.
    juggler.add(t);
    EXPECT_EQ(juggler.size(), 1u);
    EXPECT_TRUE(juggler.contains(t.get()));
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a, 5);
    juggler.advanceTime(0.5);
    EXPECT_FALSE(juggler.contains(t.get()));
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 1);

    juggler.add(t);  // complete already: dropped on the next advance, untouched
    juggler.advanceTime(1);
    EXPECT_EQ(juggler.size(), 0u);
    EXPECT_DOUBLE_EQ(a, 10);
}

TEST(JugglerTest, StoppingOneTargetsTweensLeavesTheOthers)
{
    Juggler juggler;
    int first = 0, second = 0;
    double a = 0, a2 = 0, b = 0;
    juggler.add(tweenOf(&first, &a, 10));
    juggler.add(tweenOf(&first, &a2, 10));
    // Lasts two seconds where the others last one, so after 0.5 it stands at a quarter, 2.5, and
    // is still running at the end of the test.
    juggler.add(tweenOf(&second, &b, 10, 2));
    int calls = 0;
    juggler.delayCall([&] { ++calls; }, 0.5, &first);

    juggler.removeTweens(&first);
    EXPECT_FALSE(juggler.containsTweens(&first));
    EXPECT_TRUE(juggler.containsTweens(&second));
    EXPECT_TRUE(juggler.containsDelayedCalls(&first));  // only the tweens go
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a, 0);
    EXPECT_DOUBLE_EQ(a2, 0);
    EXPECT_DOUBLE_EQ(b, 2.5);
    EXPECT_EQ(calls, 1);

    juggler.delayCall([&] { ++calls; }, 0.5, &second);
    juggler.delayCall([&] { ++calls; }, 0.5, &first);
    // This call has no target. Removing by nullptr must not treat it as a match, so it and the
    // first target's call both run and raise the count from 1 to 3.
    juggler.delayCall([&] { ++calls; }, 0.5);
    juggler.removeDelayedCalls(&second);
    juggler.removeDelayedCalls(nullptr);  // stops nothing
    juggler.advanceTime(0.5);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(juggler.containsTweens(&second));
}

TEST(JugglerTest, ChangesDuringAnAdvanceAreSafe)
{
    Juggler juggler;
    double a = 0, b = 0, c = 0;
    auto later = tweenOf(&b, &b, 10);
    std::shared_ptr<Tween> added;
    // A weak pointer, since the callback belongs to the tween: a shared one would make the tween
    // own itself, and it could never expire.
    std::weak_ptr<Tween> self;
    {
        // The inner block drops the test's own reference, leaving the juggler as the owner when
        // the tween removes itself.
        auto first = tweenOf(&a, &a, 10);
        self = first;
        first->onUpdate([&] {
            juggler.remove(later.get());        // later in the list: not advanced now
            juggler.remove(self.lock().get());  // itself: kept alive until its callback returns
            added = tweenOf(&c, &c, 10);
            juggler.add(added);  // waits for the next advance
        });
        juggler.add(first);
    }
    juggler.add(later);
    juggler.advanceTime(0.5);
    EXPECT_TRUE(self.expired());
    EXPECT_DOUBLE_EQ(a, 5);
    EXPECT_DOUBLE_EQ(b, 0);
    EXPECT_DOUBLE_EQ(c, 0);
    EXPECT_EQ(juggler.size(), 1u);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(c, 5);
}

TEST(JugglerTest, PurgeInsideACallbackStopsTheRest)
{
    Juggler juggler;
    double a = 0, b = 0;
    auto first = tweenOf(&a, &a, 10);
    // The purge happens while the first tween is being advanced, so the second, already in the
    // list for this pass, must be skipped and b stays 0.
    first->onUpdate([&] { juggler.purge(); });
    juggler.add(first);
    juggler.add(tweenOf(&b, &b, 10));
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(b, 0);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(JugglerTest, ACallbackThrowingOutsideThePumpLeavesTheJugglerWorking)
{
    Juggler juggler;
    juggler.delayCall([] { throw std::runtime_error("broken"); }, 0.1);
    auto held = std::make_shared<int>(0);
    auto keeper = juggler.delayCall([held] {}, 5);
    // The step of 0.2 passes the first call's delay of 0.1, and the exception reaches the caller
    // in the middle of the advance.
    EXPECT_THROW(juggler.advanceTime(0.2), std::runtime_error);

    // The removal and the reset drop the two other owners of the call. A count of 1 then means
    // that only the test's own pointer remains and the captured copy is gone.
    juggler.remove(keeper.get());
    keeper.reset();
    EXPECT_EQ(held.use_count(), 1);  // released, not kept for an advance that never ends
}

TEST(JugglerTest, OverwritingTweenStopsOlderTweensOfItsTargetWhenItStarts)
{
    Juggler juggler;
    int screen = 0;
    double alpha = 1, other = 0;
    auto old = tweenOf(&screen, &alpha, 0);
    auto unrelated = tweenOf(&other, &other, 10);
    juggler.add(old);
    juggler.add(unrelated);
    auto fresh = tweenOf(&screen, &alpha, 1, 0.2);
    fresh->setOverwrite(true).setDelay(0.5);
    juggler.add(fresh);

    juggler.advanceTime(0.25);  // still in its delay
    EXPECT_TRUE(juggler.contains(old.get()));
    // 0.25 + 0.35 = 0.6 seconds: past the delay of 0.5, but within the new tween's 0.2. The old
    // tween lasts a full second, so it is missing because it was stopped, not because it ended.
    juggler.advanceTime(0.35);
    EXPECT_FALSE(juggler.contains(old.get()));
    EXPECT_TRUE(juggler.contains(unrelated.get()));
    EXPECT_TRUE(juggler.contains(fresh.get()));
}

TEST(JugglerTest, DelayedCallRepeatsAndNestedJugglersAdvance)
{
    Juggler outer;
    auto inner = std::make_shared<Juggler>();
    outer.add(inner);
    int calls = 0, forever = 0;
    inner->delayCall([&] { ++calls; }, 0.1)->setRepeatCount(3);
    // A repeat count of 0 means no limit, so this call runs on all ten steps and is the one entry
    // left, while the call limited to 3 is dropped.
    inner->delayCall([&] { ++forever; }, 0.1)->setRepeatCount(0);
    for (int i = 0; i < 10; ++i) outer.advanceTime(0.1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(forever, 10);
    EXPECT_EQ(inner->size(), 1u);
}

}  // namespace
