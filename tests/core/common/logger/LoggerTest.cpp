/*
 * Checks the text Logger writes to the trace and the three ways ErrorLog can treat a message: drop
 * it, throw it or hand it to a callback. ErrorLog keeps its mode and callback in static members,
 * so its fixture has to put them back after each test.
 */
#include "core/common/logger/Logger.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/base/Error.h"
#include "platform/base/Trace.h"
#include "support/base/TraceLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core::common::logger;

namespace {

struct LoggerTest : ::testing::Test {
    // Must stay above lines, which refers into it.
    support::base::TraceLines capture;
    std::vector<std::string>& lines = capture.lines;
};

TEST_F(LoggerTest, WritesOneLineOfArgumentsJoinedByCommas)
{
    Logger::log("progress", 0.5, "time", 12);
    Logger::log();
    // The sum needs 17 significant digits to be exact, while -3.0 loses its fraction.
    Logger::log(std::string("a"), true, 0.1 + 0.2, -3.0, nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "4: Log :  progress,0.5,time,12",
                         "4: Log :  ",
                         "4: Log :  a,true,0.30000000000000004,-3,null",
                     }));
}

struct ErrorLogTest : ::testing::Test {
    // The callbacks capture test locals by reference, so one left in place would dangle in the
    // next test.
    void TearDown() override
    {
        ErrorLog::debugMode = false;
        ErrorLog::callback = nullptr;
    }
};

TEST_F(ErrorLogTest, SilentWithoutDebugModeOrCallback)
{
    support::base::TraceLines trace;
    EXPECT_NO_THROW(ErrorLog::add("nobody hears this"));
    const auto& lines = trace.lines;
    EXPECT_TRUE(lines.empty());
}

TEST_F(ErrorLogTest, DebugModeThrowsTheMessageEvenWithACallback)
{
    int calls = 0;
    ErrorLog::callback = [&](const std::string&) { ++calls; };
    ErrorLog::debugMode = true;
    try {
        ErrorLog::add("broken");
        FAIL() << "no throw";
    } catch (const platform::base::Error& e) {
        EXPECT_EQ(e.message(), "broken");
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(ErrorLogTest, CallbackGetsTheMessageThenTheCallStack)
{
    std::vector<std::string> reports;
    ErrorLog::callback = [&](const std::string& text) { reports.push_back(text); };
    ErrorLog::add("file missing");
    ASSERT_EQ(reports.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(reports[0].rfind("file missing\n", 0), 0u);
    EXPECT_NE(reports[0].find("\tat "), std::string::npos);
}

}  // namespace
