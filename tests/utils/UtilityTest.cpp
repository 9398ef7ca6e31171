#include "utils/Utility.h"

#include <gtest/gtest.h>

using utils::Utility;

// The only test of this program that draws ids, so the sequence starts fresh here.
TEST(UtilityTest, IdsRunFromZeroInCallOrder)
{
    EXPECT_EQ(Utility::generateUniqueId(), 0);
    EXPECT_EQ(Utility::generateUniqueId(), 1);
    EXPECT_EQ(Utility::generateUniqueId(), 2);
}
