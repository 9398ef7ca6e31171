#include "platform/base/TraceLog.h"
#include "platform/base/Trace.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using platform::base::traceLine;
using platform::base::TraceLog;

namespace {

std::string contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(TraceLogTest, TracesGoToAFreshFileAndNotToStdout)
{
    support::storage::TempFolder folder;
    const std::string path = (folder.path() / TraceLog::FILE_NAME).string();
    std::ofstream(path) << "a line of the last run\n";

    testing::internal::CaptureStdout();
    {
        auto log = TraceLog::start(folder.path().string(), false);
        ASSERT_TRUE(log);
        traceLine("first");
        traceLine("second");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(contents(path), "first\nsecond\n");
}

TEST(TraceLogTest, EchoAlsoWritesTheLinesToStdout)
{
    support::storage::TempFolder folder;
    testing::internal::CaptureStdout();
    {
        auto log = TraceLog::start(folder.path().string(), true);
        traceLine("shown");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown\n");
    EXPECT_EQ(contents((folder.path() / TraceLog::FILE_NAME).string()), "shown\n");
}

TEST(TraceLogTest, AFullLogSaysSoOnceAndKeepsItsSize)
{
    support::storage::TempFolder folder;
    {
        auto log = TraceLog::start(folder.path().string(), false, 20);
        for (int i = 0; i < 100; ++i) traceLine("0123456789");  // 11 bytes a line
    }
    EXPECT_EQ(contents((folder.path() / TraceLog::FILE_NAME).string()),
              "0123456789\n... the log is full; later lines are left out\n");
}

TEST(TraceLogTest, AFolderThatCannotHoldTheFileLeavesTheTracesWhereTheyWere)
{
    support::storage::TempFolder folder;
    EXPECT_FALSE(TraceLog::start((folder.path() / "missing").string(), false));
}

}  // namespace
