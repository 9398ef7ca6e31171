#include "core/common/util/GameVersion.h"
#include "core/common/Version.h"

#include <gtest/gtest.h>

using core::common::util::GameVersion;

TEST(GameVersionTest, FirstDigitsJoinedByPoints)
{
    const std::pair<int, std::string> cases[] = {
        {4, "0.1.2.0"}, {2, "0.1"}, {1, "0"}, {9, "0.1.2.0"}, {0, ""}, {-1, ""},
    };
    for (const auto& [digits, text] : cases) EXPECT_EQ(GameVersion::version(digits), text) << digits;
    EXPECT_EQ(GameVersion::version(), "0.1.2.0");
    EXPECT_EQ(core::common::Version::FULL, "v " + GameVersion::version());
}
