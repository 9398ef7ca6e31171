/*
 * Checks that SimpleMap keeps its keys in insertion order and how it answers for replaced, removed
 * and absent keys, mostly starting from the three keys of abc.
 */
#include "utils/SimpleMap.h"

#include <gtest/gtest.h>

namespace {

utils::SimpleMap<int> abc()
{
    utils::SimpleMap<int> map;
    map.put("a", 1);
    map.put("b", 2);
    map.put("c", 3);
    return map;
}

TEST(SimpleMap, ReplacingAPresentKeyKeepsItsPosition)
{
    auto map = abc();
    // put tells whether the key was already there: true for a, false for the new d, which goes to
    // the end at index 3.
    EXPECT_TRUE(map.put("a", 10));
    EXPECT_FALSE(map.put("d", 4));
    ASSERT_EQ(map.getKeysCount(), 4);
    EXPECT_EQ(map.getKeyAt(0), "a");
    EXPECT_EQ(*map.get("a"), 10);
    EXPECT_EQ(map.getKeyAt(3), "d");
}

TEST(SimpleMap, RemovingTheFirstKeyMovesTheOthersUp)
{
    auto map = abc();
    EXPECT_TRUE(map.remove("a"));
    EXPECT_FALSE(map.remove("a"));
    ASSERT_EQ(map.getKeysCount(), 2);
    EXPECT_EQ(map.getKeyAt(0), "b");
    EXPECT_EQ(*map.get("c"), 3);
}

TEST(SimpleMap, AbsentKeysAndPositionsAreReportedNotRead)
{
    auto map = abc();
    EXPECT_EQ(map.get("z"), nullptr);
    EXPECT_THROW(map.getKeyAt(3), std::out_of_range);
    EXPECT_THROW(map.getKeyAt(-1), std::out_of_range);
    map.clear();
    EXPECT_EQ(map.getKeysCount(), 0);
    EXPECT_THROW(map.getKeyAt(0), std::out_of_range);
}

}  // namespace
