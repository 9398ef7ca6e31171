/*
 * Advances single tweens by hand and compares the values they write, and the callbacks they make,
 * with linear arithmetic. A tween is set up with its properties, delay and repetitions first, and
 * its start values are read only when it begins to move. Later tests cover paths through several
 * points and the easing functions, which map progress from 0 to 1 to a share of the way.
 */
#include "platform/animation/Tween.h"
#include "platform/animation/Juggler.h"
#include "platform/animation/Transitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform::animation;

namespace {

// Plain storage for the tweens, which write through pointers or lambdas into it, so it has to
// outlive them.
struct Sprite {
    double x = 0, y = 0, alpha = 1;
};

std::shared_ptr<Tween> linearTween(const void* target, double seconds)
{
    return std::make_shared<Tween>(target, seconds, Transitions::linear);
}

TEST(TweenTest, MovesEveryPropertyFromItsStartToItsEnd)
{
    Sprite s;
    s.x = 10;
    auto t = linearTween(&s, 2);
    // The two forms of animate() must behave alike. After 0.5 of 2 seconds a quarter is done: x is
    // 10 + 20 * 0.25 = 15 and alpha is 1 - 0.25 = 0.75.
    t->animate(&s.x, 30).animate([&] { return s.alpha; }, [&](double v) { s.alpha = v; }, 0);
    int updates = 0, completes = 0;
    t->onUpdate([&] { ++updates; }).onComplete([&] { ++completes; });

    t->advanceTime(0.5);
    EXPECT_DOUBLE_EQ(s.x, 15);
    EXPECT_DOUBLE_EQ(s.alpha, 0.75);
    // Far more time than is left: the values must stop at their ends and not run past them.
    t->advanceTime(5);
    EXPECT_DOUBLE_EQ(s.x, 30);
    EXPECT_DOUBLE_EQ(s.alpha, 0);
    EXPECT_TRUE(t->isComplete());
    // A complete tween ignores further time, so this step adds neither an update nor a second
    // completion.
    t->advanceTime(1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 1);
}

TEST(TweenTest, DelayHoldsAndStartValuesAreReadWhenItEnds)
{
    Sprite s;
    auto t = linearTween(&s, 1);
    t->animate(&s.x, 100).setDelay(0.5);
    int starts = 0;
    t->onStart([&] { ++starts; });

    t->advanceTime(0.3);
    s.x = 50;  // moved by someone else during the delay
    // Brings the time exactly to the end of the delay, which does not yet start the tween.
    t->advanceTime(0.2);
    EXPECT_EQ(starts, 0);
    EXPECT_DOUBLE_EQ(s.x, 50);
    // Half way from 50 to 100 is 75. A start value read at creation would have been 0 and given
    // 50.
    t->advanceTime(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_DOUBLE_EQ(s.x, 75);
}

TEST(TweenTest, YoyoCallsItsTurnCallbackOncePerTurn)
{
    Sprite s;
    auto t = linearTween(&s, 1);
    t->animate(&s.x, 10).setRepeatCount(3).setReverse(true);
    std::vector<double> atTurn;
    int completes = 0;
    // The last pass ends in onComplete instead of a turn, so three passes make two turns. Each
    // turn sees the value at the end of its pass, 10 and then 0.
    t->onRepeat([&] { atTurn.push_back(s.x); }).onComplete([&] { ++completes; });

    t->advanceTime(1);
    EXPECT_DOUBLE_EQ(s.x, 10);
    t->advanceTime(0.25);
    EXPECT_DOUBLE_EQ(s.x, 7.5);  // running back
    t->advanceTime(0.75);
    EXPECT_DOUBLE_EQ(s.x, 0);
    t->advanceTime(1);
    EXPECT_DOUBLE_EQ(s.x, 10);
    EXPECT_EQ(atTurn, (std::vector<double>{10, 0}));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->isComplete());
}

TEST(TweenTest, OneLongStepRunsThroughEveryRepetition)
{
    Sprite s;
    auto t = linearTween(&s, 0.1);
    t->animate(&s.x, 1).setRepeatCount(4).setRepeatDelay(0.05);
    int turns = 0, completes = 0;
    t->onRepeat([&] { ++turns; }).onComplete([&] { ++completes; });
    // All four runs and three pauses take 4 * 0.1 + 3 * 0.05 = 0.55 seconds, so this one step must
    // pass through each of them and still report each turn.
    t->advanceTime(10);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(s.x, 1);
}

TEST(TweenTest, CurvedPathStartsAndEndsAtItsEndPoints)
{
    for (double curviness : {0.0, 1.0, 2.0}) {
        Sprite s;
        s.x = 100;
        s.y = 200;
        auto t = linearTween(&s, 1);
        // The current position counts as the first point, so the path has three points and two
        // sections of equal time.
        t->moveAlong([&] { return s.x; }, [&](double v) { s.x = v; }, [&] { return s.y; }, [&](double v) { s.y = v; },
                     {{50, -200}, {50, -50}}, curviness);
        t->advanceTime(0.0001);
        EXPECT_NEAR(s.x, 100, 0.1) << curviness;
        // The tolerance is wider than for x because y covers 400 in the first section and x only
        // 50.
        EXPECT_NEAR(s.y, 200, 0.5) << curviness;
        t->advanceTime(0.5 - 0.0001);  // half way: the middle point of three
        EXPECT_NEAR(s.x, 50, 1e-9) << curviness;
        EXPECT_NEAR(s.y, -200, 1e-9) << curviness;
        t->advanceTime(0.25);
        // Taken at three quarters, between the two points with x = 50. The path arrives from x =
        // 100, so a curve swings further left: below 49 for curviness 1 and below 48 for 2.
        const double bulge = s.x;
        t->advanceTime(0.25);
        EXPECT_DOUBLE_EQ(s.x, 50);
        EXPECT_DOUBLE_EQ(s.y, -50);
        // Between two points at the same x the curve swings out unless it is straight.
        if (curviness == 0)
            EXPECT_NEAR(bulge, 50, 1e-9);
        else
            EXPECT_LT(bulge, 50 - curviness) << curviness;
    }
}

TEST(TransitionsTest, EveryEaseRunsFromZeroToOne)
{
    struct Case {
        const char* name;
        double (*ease)(double);
        bool overshoots;
    };
    const Case cases[] = {
        {"linear", Transitions::linear, false},        {"easeIn", Transitions::easeIn, false},
        {"easeOut", Transitions::easeOut, false},      {"easeInOut", Transitions::easeInOut, false},
        {"easeInBack", Transitions::easeInBack, true}, {"easeOutBack", Transitions::easeOutBack, true},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.ease(0), 0, 1e-12) << c.name;
        EXPECT_NEAR(c.ease(1), 1, 1e-12) << c.name;
        // Starting from the allowed range, these move only if an ease leaves it, so the comparison
        // below also fails when a "back" ease does not overshoot.
        double low = 0, high = 1;
        for (int i = 0; i <= 100; ++i) {
            low = std::min(low, c.ease(i / 100.0));
            high = std::max(high, c.ease(i / 100.0));
        }
        EXPECT_EQ(low < 0 || high > 1, c.overshoots) << c.name;
    }
    EXPECT_GT(Transitions::easeOutBack(0.7), 1.0);  // past the target, then back
    EXPECT_LT(Transitions::easeIn(0.5), 0.5);
    EXPECT_GT(Transitions::easeOut(0.5), 0.5);
}

}  // namespace
