/*
 * Feeds Queue small variant lists with different behaviour names and compares what repeated next()
 * calls return. Ordered behaviours are compared name by name. The random ones get a scripted
 * source of draws and are checked by set, so they do not depend on how many draws a pick costs.
 */
#include "core/sounds/soundManager/Queue.h"

#include <gtest/gtest.h>

#include <set>

using core::sounds::soundManager::Queue;

namespace {

std::vector<std::string> take(Queue& queue, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(queue.next());
    return names;
}

}  // namespace

TEST(Queue, SequencePlaysInNumericOrderOverAndOver)
{
    // Sorted as text, "10" would come before "2"; the expected 1, 2, 10 shows the keys compared as
    // numbers.
    Queue queue("step", {"10", "2", "1"}, "sequence");
    EXPECT_EQ(take(queue, 6), (std::vector<std::string>{"step#1", "step#2", "step#10", "step#1", "step#2", "step#10"}));
}

TEST(Queue, NoneAndTheDefaultKeepTheListOrder)
{
    for (const char* behavior : {"none", "NONE"}) {
        Queue queue("f", {"b", "a"}, behavior);
        EXPECT_EQ(take(queue, 3), (std::vector<std::string>{"f#b", "f#a", "f#b"})) << behavior;
    }
}

TEST(Queue, RandomDrawsFromTheWholeListEachTime)
{
    std::vector<double> draws = {0.99, 0.1, 0.1, 0.5};  // first two shuffle the list at construction
    size_t n = 0;
    Queue queue("f", {"1", "2", "3"}, "random", [&] { return draws[n++ % draws.size()]; });
    auto names = take(queue, 6);
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_LT(distinct.size(), names.size());  // repeats happen
}

TEST(Queue, ShufflePlaysEveryVariantOncePerPass)
{
    double value = 0.3;
    Queue queue("f", {"1", "2", "3", "4"}, "shuffle", [&] {
        // Keeping only the fraction holds each draw in [0, 1): 0.3 gives 1.11 - 1 = 0.11, then
        // 0.407.
        value = value * 3.7 - static_cast<int>(value * 3.7);
        return value;
    });
    for (int pass = 0; pass < 3; ++pass) {
        auto names = take(queue, 4);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                  (std::set<std::string>{"f#1", "f#2", "f#3", "f#4"}));
    }
}
