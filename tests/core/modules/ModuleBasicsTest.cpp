/*
 * Pins down two small value holders: a module state that accepts only known values, and a
 * parameter map that keeps the type of each value.
 */
#include "core/modules/ModuleParameters.h"
#include "core/modules/ModuleState.h"

#include <gtest/gtest.h>

namespace {

using core::modules::ModuleParameters;
using core::modules::ModuleState;

TEST(ModuleState, RefusesValuesOutsideTheSix)
{
    ModuleState state;
    EXPECT_EQ(state.getState(), ModuleState::STATE_CREATED);
    state.setState(ModuleState::STATE_INITIALIZED);
    // Values out of range are ignored without an exception, and the earlier state stays.
    state.setState(7);
    state.setState(-1);
    EXPECT_EQ(state.getState(), ModuleState::STATE_INITIALIZED);
}

TEST(ModuleParameters, ReadsOnlyTheTypeAValueWasStoredAs)
{
    ModuleParameters params;
    params.set("flag", true);
    // A string literal is stored as std::string, and its content is not converted to a flag.
    params.set("text", "true");
    params.set("count", 25);

    EXPECT_TRUE(params.getOr("flag", false));
    EXPECT_FALSE(params.getOr("text", false));
    ASSERT_NE(params.get<std::string>("text"), nullptr);
    EXPECT_EQ(*params.get<std::string>("text"), "true");
    // No numeric conversion takes place: 25 was stored as int, so asking for double gives null.
    EXPECT_EQ(params.get<double>("count"), nullptr);
    EXPECT_EQ(params.getOr("missing", 7), 7);
    EXPECT_EQ(params.size(), 3u);
}

}  // namespace
