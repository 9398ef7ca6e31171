#include "core/analytic/InputState.h"

#include <gtest/gtest.h>

namespace {

using core::analytic::InputState;

TEST(InputStateTest, CombiningAddsOnlyMissingBits)
{
    InputState state = InputState::Touch();
    state.and_(InputState::Mouse());
    EXPECT_EQ(state.toString(), "Touch|Mouse");
    EXPECT_EQ(state.toInt(), 3);

    state.and_(InputState::Touch());
    EXPECT_EQ(state.toString(), "Touch|Mouse");
    EXPECT_EQ(state.toInt(), 3);

    // Each read of a value is a fresh one: the combination above changed no shared value.
    EXPECT_EQ(InputState::Touch().toString(), "Touch");
}

}  // namespace
