/*
 * Checks where trace lines go while a log is alive, and what happens when its file cannot be used.
 * Starting a log returns an object that takes over the process-wide tracing until it is destroyed,
 * or an empty pointer that leaves tracing as it was. The tests therefore keep the log in an inner
 * scope and read the file after it has closed. Every test works in a temporary folder of its own.
 */
#include "platform/base/TraceLog.h"
#include "platform/base/Trace.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using platform::base::traceLine;
using platform::base::TraceLog;

namespace {

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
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
    // The temporary stream closes at the end of the statement, so the old line is on disk before
    // the log starts.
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
        // With a limit of 20 the first line takes 11 bytes and a second would make 22, so it is
        // left out. The notice comes once for the 99 lines dropped, and may itself pass the limit.
        auto log = TraceLog::start(folder.path().string(), false, 20);
        for (int i = 0; i < 100; ++i) traceLine("0123456789");  // 11 bytes a line
    }
    EXPECT_EQ(contents((folder.path() / TraceLog::FILE_NAME).string()),
              "0123456789\n... the log is full; later lines are left out\n");
}

TEST(TraceLogTest, AFolderThatCannotHoldTheFileLeavesTheTracesWhereTheyWere)
{
    support::storage::TempFolder folder;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TraceLog::start((folder.path() / "missing").string(), false));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the store reports a folder that cannot be written";
}

TEST(TraceLogTest, TheLogIsTheOwnersAloneEvenWhenAnOlderRunLeftItReadable)
{
    support::storage::TempFolder folder;
    const std::string path = (folder.path() / TraceLog::FILE_NAME).string();
    // The first pass lets the log create its file; the second widens an existing file to 0644, so
    // the mode must be tightened, not merely chosen at creation.
    for (bool leftBefore : {false, true}) {
        if (leftBefore) {
            std::ofstream(path) << "an older run's lines\n";
            ::chmod(path.c_str(), 0644);
        }
        // The returned log is destroyed at once; only the file it leaves matters here.
        TraceLog::start(folder.path().string(), false);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask strips the file type bits, leaving the permissions.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << leftBefore;
    }
}

// Whatever stands in the log's place of a writable folder: no log for the run, one stderr line
// that says why, never a wait.
TEST(TraceLogTest, ALogThatIsNotARegularFileIsNeitherWaitedOnNorWritten)
{
    // One obstacle: make puts it at the log's path, and problem is the text the stderr line must
    // contain.
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* problem;
    };
    int reader = -1;  // of the FIFO that has one
    const std::vector<Case> cases = {
        {"a FIFO nobody reads", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"a FIFO with a reader",
         [&reader](const std::string& p) {
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
             // Without O_NONBLOCK this open would wait for a writer. With a reader present,
             // opening the FIFO for writing would succeed, so this case can be refused only by
             // looking at the file's type.
             reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
         },
         "not a regular file"},
        {"a link to a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
         "not a regular file"},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "a folder"},
        {"a link that loops", [](const std::string& p) { std::filesystem::create_symlink(p, p); }, "cannot open it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::storage::TempFolder folder;
        const std::string path = (folder.path() / TraceLog::FILE_NAME).string();
        c.make(path);
        std::vector<std::string> kept;
        // Stands for the tracing in use before the log; a failed start must leave this sink in
        // place.
        platform::base::setTraceSink([&kept](const std::string& line) { kept.push_back(line); });
        testing::internal::CaptureStderr();
        EXPECT_FALSE(TraceLog::start(folder.path().string(), false));
        const std::string said = testing::internal::GetCapturedStderr();
        // One newline means one line, and it must name both the path and the problem.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find(c.problem), std::string::npos) << said;
        traceLine("still traced");
        // The sink refers to the local vector, so it has to go before the vector does.
        platform::base::setTraceSink({});
        EXPECT_EQ(kept, std::vector<std::string>{"still traced"});
        // Only the case with a reader gets here. The read gives 0 when no writer has the FIFO
        // open, or -1 when one has but wrote nothing; 1 would mean a byte got through. The
        // descriptor is then set back to -1, so later cases skip this.
        if (reader >= 0) {
            char byte;
            EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing reached the reader";
            ::close(std::exchange(reader, -1));
        }
    }
}

}  // namespace
