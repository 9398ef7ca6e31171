/*
 * Checks how a TimeSpan splits into parts, and how negative and fractional milliseconds are
 * rounded.
 */
#include "core/analytic/TimeSpan.h"

#include <gtest/gtest.h>

namespace {

using core::analytic::TimeSpan;

TEST(TimeSpanTest, PartsKeepTheSignOfANegativeSpan)
{
    const TimeSpan span = TimeSpan::createFromSeconds(-1.5);
    EXPECT_EQ(span.totalMilliseconds(), -1500);
    // Seconds are floored, -1.5 to -2, while milliseconds are the signed remainder, -500. Take the
    // length from totalMilliseconds(), not from adding the parts.
    EXPECT_EQ(span.seconds(), -2);
    EXPECT_EQ(span.milliseconds(), -500);
    EXPECT_DOUBLE_EQ(span.totalSeconds(), -1.5);
}

TEST(TimeSpanTest, PartsOfAPositiveSpanAndTheFloorOfFractions)
{
    // 1 day, 2 h, 3 min, 4 s, 5.7 ms
    const TimeSpan span(86400000 + 2 * 3600000 + 3 * 60000 + 4000 + 5.7);
    // The sum is 93784005.7; the fraction is dropped.
    EXPECT_EQ(span.totalMilliseconds(), 93784005);
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 2);
    EXPECT_EQ(span.minutes(), 3);
    EXPECT_EQ(span.seconds(), 4);
    EXPECT_EQ(span.milliseconds(), 5);
    // Floor, not truncation, which would give 0.
    EXPECT_EQ(TimeSpan(-0.5).totalMilliseconds(), -1);
    // Second argument minus first: 250 - 1000.
    EXPECT_EQ(TimeSpan::createFromDates(1000, 250).totalMilliseconds(), -750);
    EXPECT_EQ(TimeSpan::createFromMinutes(5).totalMilliseconds(), 300000);
}

}  // namespace
